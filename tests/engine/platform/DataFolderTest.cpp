/*
 * Checks where the data folder is placed, how it is created, and how files in it are read,
 * replaced and cleaned up, mostly against real files, links and FIFOs. The fixture gives each test
 * a fresh temporary directory, and most paths are that root plus a short suffix. The override is
 * set through static calls and outlasts the test body, so teardown clears it; environment
 * variables are put back by a scope guard. Error messages are compared in full, so a change of
 * wording in the data folder code shows up here.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/DataFolder.h"

using ravel::DataFolder;

namespace {

namespace fs = std::filesystem;

// The node build's file system makes a FIFO as a plain file and has no
// devices: what needs the real ones is left out there.
#ifdef __EMSCRIPTEN__
constexpr bool kSpecialFiles = false;
#else
constexpr bool kSpecialFiles = true;
#endif

// Sets an environment variable for one scope (unset for nullopt), then puts it back.
class ScopedEnv {
public:
    // The old value is copied into a string before the variable is changed, because a later setenv
    // may invalidate the pointer getenv returned. The name is kept only as a pointer, so it must
    // outlive the guard; the callers pass literals.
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
    // Stays nullopt when the variable was not set, so the destructor unsets it again rather than
    // leaving it set to nothing.
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string;
        // afterwards it holds the real directory name.
        std::string pattern = (fs::path(::testing::TempDir()) / "ravel-folder-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        DataFolder::ClearOverride();
        // remove_all deletes symbolic links themselves and does not follow them, so links to
        // devices or to each other are harmless here.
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
        // Both guards live for one pass of the loop, so each case starts again from the variables
        // the process had.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        DataFolder::SetOverride(c.override);
        EXPECT_EQ(DataFolder::Path(), c.path);
    }
    // A set override is the folder itself: no application name is added to it, and files sit
    // directly beneath.
    DataFolder::SetOverride("/d");
    EXPECT_EQ(DataFolder::FilePath("save.gd"), "/d/save.gd");
}

TEST_F(DataFolderTest, RelativeOverrideIsFromTheWorkingDirectoryAtTheTime) {
    const fs::path before = fs::current_path();
    fs::current_path(root);
    DataFolder::SetOverride("rel/dir");
    // The working directory belongs to the whole process, so it goes back at once. Asking for the
    // path only after that proves the relative override was resolved when it was set.
    fs::current_path(before);
    // The working directory may be reported with links resolved, so the root is made canonical
    // too. Only the root is, since rel/dir is never created and canonical fails on a missing path.
    EXPECT_EQ(DataFolder::Path(), fs::canonical(root).string() + "/rel/dir");
}

TEST_F(DataFolderTest, EnsureMakesPrivateFoldersAndSaysWhyWhenItCannot) {
    fs::create_directories(root + "/kept");
    ::chmod((root + "/kept").c_str(), 0755);
    // Two levels are missing below an existing folder, so both the intermediate one and the last
    // must be created, each with mode 0700.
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

    std::ofstream(root + "/file") << "x";
    // The target comes first and need not exist yet, which lets two links point at each other.
    fs::create_symlink(root + "/loop2", root + "/loop1");
    fs::create_symlink(root + "/loop1", root + "/loop2");
    fs::create_symlink(root + "/gone", root + "/dangling");
    const std::pair<std::string, std::string> cases[] = {
        {"/file/sub", "/file is not a folder"},
        {"/loop1", "/loop1 is a loop of symbolic links"},
        {"/loop1/sub", "/loop1 is a loop of symbolic links"},
        {"/dangling/sub", "/dangling is a symbolic link to nothing"},
    };
    for (const auto& [folder, why] : cases) {
        DataFolder::SetOverride(root + folder);
        EXPECT_FALSE(DataFolder::Ensure(&error));
        // The message names the folder asked for, then the part of the path that blocks it: for
        // /loop1/sub the reason speaks of /loop1.
        EXPECT_EQ(error, "cannot create the data folder " + root + folder + ": " + root + why);
    }
    // Creating the folder must not go through the dangling link and make its target.
    EXPECT_FALSE(fs::exists(root + "/gone"));
}

TEST_F(DataFolderTest, ReadFileTellsMissingFromUnreadable) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_EQ(DataFolder::ReadFile(root + "/none", bytes, &error), DataFolder::ReadResult::Missing);
    EXPECT_EQ(DataFolder::ReadFile(root, bytes, &error), DataFolder::ReadResult::Failed);
    EXPECT_EQ(error, "it is a folder, not a file");
    // The length is given because the text holds a zero byte that would end a C string. The
    // temporary stream closes at the end of the statement, so the bytes are on disk before the
    // read.
    std::ofstream(root + "/three", std::ios::binary).write("a\0b", 3);
    ASSERT_EQ(DataFolder::ReadFile(root + "/three", bytes, &error), DataFolder::ReadResult::Ok);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 0, 'b'}));
    fs::create_symlink(root + "/three", root + "/link");
    ASSERT_EQ(DataFolder::ReadFile(root + "/link", bytes, &error), DataFolder::ReadResult::Ok);
    // The vector still held three bytes from the read before, so a size of 3 also shows that a
    // read replaces the contents instead of appending.
    EXPECT_EQ(bytes.size(), 3u);
}

// What is there but is no file is unreadable, and never waited on: a FIFO
// with no writer would hold open() for ever.
TEST_F(DataFolderTest, ReadFileRefusesWhatIsNoFileAtOnce) {
    fs::create_symlink(root + "/gone", root + "/dangling");
    fs::create_symlink(root + "/loop2", root + "/loop1");
    fs::create_symlink(root + "/loop1", root + "/loop2");
    std::vector<std::pair<std::string, std::string>> cases = {
        {"/dangling", "it is a symbolic link to " + root + "/gone, which is not there"},
        {"/loop1", "it is a loop of symbolic links"},
    };
    if (kSpecialFiles) {
        ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), 0600), 0);
        fs::create_symlink(root + "/fifo", root + "/to-fifo");
        cases.push_back({"/fifo", "it is a FIFO, not a file"});
        cases.push_back({"/to-fifo", "it is a FIFO, not a file"});
        // This device never reaches an end, so reading it until end of file would not return.
        cases.push_back({"/dev/zero", "it is a character device, not a file"});
    }
    for (const auto& [name, why] : cases) {
        std::vector<uint8_t> bytes;
        std::string error;
        const std::string path = name.starts_with("/dev/") ? name : root + name;
        EXPECT_EQ(DataFolder::ReadFile(path, bytes, &error), DataFolder::ReadResult::Failed) << name;
        EXPECT_EQ(error, why);
    }
}

// A replacing write puts the whole new file in the place of a file, or of the
// file a link names (the link stays), and leaves anything else alone.
TEST_F(DataFolderTest, ReplacingWriteGoesThroughLinksAndRefusesWhatIsNoFile) {
    auto put = [this](const std::string& name, const std::string& text) {
        std::ofstream(root + name, std::ios::binary) << text;
    };
    auto text = [this](const std::string& name) {
        std::ifstream in(root + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    fs::create_directories(root + "/sub/dir");
    put("/sub/real", "old");
    ::chmod((root + "/sub/real").c_str(), 0640);
    // A relative target counts from the folder holding the link, so resolving it against the
    // working directory would miss the file.
    fs::create_symlink("sub/real", root + "/link");  // relative, from the link's folder
    put("/new.tmp", "someone's");                    // a name the write must not take
    fs::create_symlink(root + "/gone", root + "/dangling");
    fs::create_symlink(root + "/sub/dir", root + "/to-dir");
    int observed = 0;
    DataFolder::SetWriteObserver([&observed] { ++observed; });

    struct Case {
        std::string name;
        std::string refusal;  // empty: written
    };
    std::vector<Case> cases = {
        {"/link", ""},
        {"/new", ""},
        {"/dangling", "it is a symbolic link to " + root + "/gone, which is not there"},
        {"/sub/dir", "it is a folder, not a file"},
        {"/to-dir", "it is a symbolic link to a folder, not to a file"},
    };
    if (kSpecialFiles) {
        ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), 0600), 0);
        fs::create_symlink("/dev/full", root + "/to-device");
        cases.push_back({"/fifo", "it is a FIFO, not a file"});
        cases.push_back({"/to-device", "it is a symbolic link to a character device, not to a file"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // The refusal holds only the reason; the check below adds the common prefix with the path
        // as it was passed, not the link's target.
        const bool written = DataFolder::WriteFileReplacing(root + c.name, {'n', 'e', 'w'}, &error);
        EXPECT_EQ(written, c.refusal.empty());
        if (!written) {
            EXPECT_EQ(error, "cannot replace " + root + c.name + ": " + c.refusal);
        }
    }
    // The observer holds a reference to a local counter, so it must be gone before the test
    // returns.
    DataFolder::SetWriteObserver(nullptr);
    // Only the writes to /link and /new succeed, so a refused write does not notify the observer.
    EXPECT_EQ(observed, 2);
    EXPECT_TRUE(fs::is_symlink(root + "/link"));
    EXPECT_EQ(text("/sub/real"), "new");
    struct stat st {};
    ASSERT_EQ(::stat((root + "/sub/real").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // a replaced file keeps its permissions
    EXPECT_EQ(text("/new"), "new");
    EXPECT_EQ(text("/new.tmp"), "someone's");
    EXPECT_FALSE(fs::exists(root + "/gone"));
    if (kSpecialFiles) {
        EXPECT_EQ(fs::status(root + "/fifo").type(), fs::file_type::fifo);
        EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
    }
    // Neither a finished nor a refused write may leave its temporary file behind. The hyphen in
    // the pattern keeps /new.tmp from matching.
    for (const auto& e : fs::recursive_directory_iterator(root))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(DataFolderTest, RemoveLeftoversTakesOnlyTheWritesOwnTemporaryFiles) {
    fs::create_directories(root + "/sub");
    // Only a name made of the target's own name, ".tmp-" and six letters or digits is to go. The
    // near misses have three characters, an X for the hyphen, or another file's name.
    for (const char* name : {"/save.tmp-a1B2c3", "/save.tmp-abc", "/save.tmpXabcdef", "/other.tmp-a1B2c3", "/save",
                             "/sub/real.tmp-zzzzzz", "/sub/real"})
        std::ofstream(root + name) << "x";
    fs::create_symlink(root + "/sub/real", root + "/link");
    DataFolder::RemoveLeftovers(root + "/save");
    DataFolder::RemoveLeftovers(root + "/link");  // beside the file the link names
    std::set<std::string> left;
    // Directory order is unspecified, so the names are gathered in a set, with the root cut off.
    // Nine entries were made and two leftovers go, /save.tmp-a1B2c3 and /sub/real.tmp-zzzzzz,
    // which leaves seven.
    for (const auto& e : fs::recursive_directory_iterator(root)) left.insert(e.path().string().substr(root.size()));
    EXPECT_EQ(left, (std::set<std::string>{"/save.tmp-abc", "/save.tmpXabcdef", "/other.tmp-a1B2c3", "/save", "/sub",
                                           "/sub/real", "/link"}));
}

}  // namespace
