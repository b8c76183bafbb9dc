#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Scratch.h"

namespace ravel {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test::ScratchPath("ravel-log");
        fs::remove_all(folder);
        fs::create_directories(folder);
        Log::SetEcho(nullptr);
    }
    void TearDown() override {
        Log::SetFile("");
        Log::SetEcho(stderr);
        Log::Clear();
        fs::remove_all(folder);
    }
    static std::string Text(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path folder;
};

// The file never grows past its limit: the part before is kept once, beside it.
TEST_F(LogFileTest, TheFileKeepsToItsLimit) {
    const fs::path path = folder / "game.log";
    std::ofstream(path) << std::string(5000, 'x') << "\n";  // a long run before this one
    ASSERT_TRUE(Log::SetFile(path.string(), 1000));
    EXPECT_EQ(fs::file_size(folder / "game.log.1"), 5001u);  // set aside at once
    for (int i = 0; i < 100; ++i) Log::Info("line " + std::to_string(i) + std::string(40, '.'));
    Log::SetFile("");
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_LE(fs::file_size(folder / "game.log.1"), 1000u);
    const std::string last = Text(path);
    EXPECT_NE(last.find("line 99."), std::string::npos);
    EXPECT_EQ(last.find("line 0."), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// A full disk: said once on stderr, and the lines go on there, none lost.
TEST_F(LogFileTest, AFailingFileIsSaidOnceAndTheLinesGoOnToStderr) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the node build has no /dev/full, and cannot take stderr over";
#endif
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    ASSERT_TRUE(Log::SetFile("/dev/full"));
    ::testing::internal::CaptureStderr();
    Log::Info("one");
    Log::Error("two");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "ravelwick: log: cannot write /dev/full: No space left on device; the log goes on on stderr\n"
              "one\nerror: two\n");
    EXPECT_EQ(Log::Echo(), stderr);
}

}  // namespace
}  // namespace ravel
