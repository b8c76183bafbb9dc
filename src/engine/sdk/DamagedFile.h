#pragma once
#include <optional>
#include <string>

namespace ravel {

// Where a service's file goes when it cannot be used (damaged, too large,
// unreadable): beside itself, under a name of its own, so that nothing is lost
// and no earlier copy is written over: "<path>.damaged-<UTC time>", with "-2",
// "-3" ... when that name is taken.
struct DamagedFile {
    // Moves the file (or whatever is there) at path aside. Its new path; none,
    // with the reason in *error, when it cannot be moved.
    static std::optional<std::string> MoveAside(const std::string& path, std::string* error = nullptr);
};

}  // namespace ravel
