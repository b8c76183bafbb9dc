/*
 * Checks DataFolder against the real environment and file system: where the folder lies, how it is
 * created and what reading a file reports. The fixture gives each test a fresh temporary directory
 * in root and removes it afterwards. The override, the environment and the working directory
 * belong to the whole process, so they are put back after use; a leftover would change the paths
 * that later tests see.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/DataFolder.h"

using ravel::DataFolder;

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope (unset for nullopt), then puts it back.
class ScopedEnv {
public:
    // The old value is copied before the change, since setenv may invalidate the pointer that
    // getenv returned.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so it needs a writable string, which then
        // holds the real path.
        std::string pattern = (fs::path(::testing::TempDir()) / "ravel-folder-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        DataFolder::ClearOverride();
        fs::remove_all(root);
    }
    std::string root;
};

TEST_F(DataFolderTest, PathFromTheEnvironmentOrTheOverride) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string override;
        std::string path;
    };
    const Case cases[] = {
        {"/x/data", "/home/p", "", "/x/data/ravelwick"},
        {"/x/data/", "/home/p", "", "/x/data/ravelwick"},
        {"relative/data", "/home/p", "", "/home/p/.local/share/ravelwick"},  // only an absolute one counts
        {"", "/home/p", "", "/home/p/.local/share/ravelwick"},
        {std::nullopt, "/home/p/", "", "/home/p/.local/share/ravelwick"},
        {"/x/data", "/home/p", "/tmp/mine/", "/tmp/mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        DataFolder::SetOverride(c.override);
        EXPECT_EQ(DataFolder::Path(), c.path);
    }
    DataFolder::SetOverride("/d");
    EXPECT_EQ(DataFolder::FilePath("save.gd"), "/d/save.gd");
}

TEST_F(DataFolderTest, RelativeOverrideIsFromTheWorkingDirectoryAtTheTime) {
    const fs::path before = fs::current_path();
    fs::current_path(root);
    DataFolder::SetOverride("rel/dir");
    // Going back before asking for the path shows that SetOverride resolved it: done in Path, it
    // would start from the old directory.
    fs::current_path(before);
    // The expected path is made canonical because the temporary directory may be reached through a
    // symbolic link, which the working directory's path does not show.
    EXPECT_EQ(DataFolder::Path(), fs::canonical(root).string() + "/rel/dir");
}

TEST_F(DataFolderTest, EnsureMakesPrivateFoldersAndSaysWhyWhenItCannot) {
    fs::create_directories(root + "/kept");
    ::chmod((root + "/kept").c_str(), 0755);
    DataFolder::SetOverride(root + "/kept/a/b");
    std::string error;
    ASSERT_TRUE(DataFolder::Ensure(&error)) << error;
    ASSERT_TRUE(DataFolder::Ensure(&error)) << error;  // already there
    struct stat st {};
    for (const char* dir : {"/kept/a", "/kept/a/b"}) {
        ASSERT_EQ(::stat((root + dir).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
    }
    ASSERT_EQ(::stat((root + "/kept").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);  // an existing parent is left as it is

    // A plain file in the way stops root too, whom permission bits would not. The temporary stream
    // closes at the end of the statement, so the file is there before Ensure runs.
    std::ofstream(root + "/file") << "x";
    DataFolder::SetOverride(root + "/file/sub");
    EXPECT_FALSE(DataFolder::Ensure(&error));
    EXPECT_EQ(error, "cannot create the data folder " + root + "/file/sub: " + root + "/file is not a folder");
}

TEST_F(DataFolderTest, ReadFileTellsMissingFromUnreadable) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_EQ(DataFolder::ReadFile(root + "/none", bytes, &error), DataFolder::ReadResult::Missing);
    EXPECT_EQ(DataFolder::ReadFile(root, bytes, &error), DataFolder::ReadResult::Failed);
    EXPECT_EQ(error, "it is a folder, not a file");
    // The explicit length carries the zero byte, at which a C string would end; getting all three
    // bytes back shows that the content is not cut there.
    std::ofstream(root + "/three", std::ios::binary).write("a\0b", 3);
    ASSERT_EQ(DataFolder::ReadFile(root + "/three", bytes, &error), DataFolder::ReadResult::Ok);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 0, 'b'}));
}

}  // namespace
