#include "engine/platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using ravel::SystemErrorText;

// The words differ between C libraries for these; the game's messages keep the
// desktop's everywhere, so a disk error reads the same in the browser build.
TEST(SystemError, FileErrorsReadTheSameInEveryBuild) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {EIO, "Input/output error"},
        {EXDEV, "Invalid cross-device link"},
        {EMFILE, "Too many open files"},
        {ENAMETOOLONG, "File name too long"},
        {ELOOP, "Too many levels of symbolic links"},
        {EBUSY, "Device or resource busy"},
        {ENOMEM, "Cannot allocate memory"},
        {EACCES, "Permission denied"},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemErrorText(c.error), c.text) << c.error;
    // One the game has no words of its own for: the library's.
    EXPECT_EQ(SystemErrorText(EPROTO), std::strerror(EPROTO));
}
