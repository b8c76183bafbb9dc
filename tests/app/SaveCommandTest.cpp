/*
 * Drives the save subcommand from its arguments to its results: Run parses them, runs the command
 * on string streams and returns the exit code and both outputs. Each test gets a fresh temporary
 * folder as root, with the game's data folder pointed inside it, so the default save is the test's
 * own. Put and Bytes move raw files in and out, and RecordWithGold makes valid saves that differ
 * in one number. The tests cover showing, rewriting and refused input.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SaveCommand.h"
#include "engine/platform/DataFolder.h"
#include "game/core/SaveCodec.h"

using namespace ravel;

namespace {

namespace fs = std::filesystem;

// The node build's file system makes a FIFO as a plain file and has no
// devices: what needs the real ones is left out there.
#ifdef __EMSCRIPTEN__
constexpr bool kSpecialFiles = false;
#else
constexpr bool kSpecialFiles = true;
#endif

struct Outcome {
    int code;
    std::string out, err;
};

class SaveCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in this buffer with a unique ending and makes the folder,
        // so the string must be writable and holds the real path only afterwards.
        std::string pattern = (fs::path(::testing::TempDir()) / "ravel-savecmd-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        DataFolder::SetOverride(root + "/data");
    }
    void TearDown() override {
        DataFolder::ClearOverride();
        fs::remove_all(root);
    }
    static Outcome Run(const std::vector<std::string>& args) {
        std::string error;
        const auto options = app::ParseCommandLine(args, &error);
        // -1 keeps a refusal by the parser apart from the command's own exit codes, which are 0, 1
        // and 2 in these tests.
        if (!options) return {-1, "", error};
        std::ostringstream out, err;
        const int code = app::RunSaveCommand(*options, out, err);
        return {code, out.str(), err.str()};
    }
    static void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
        // Makes missing parent folders, so root/data exists only once a test puts a save there.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<uint8_t> Bytes(const std::string& path) {
        // A file that cannot be opened gives an empty vector, not an error.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<uint8_t> RecordWithGold(int64_t gold) {
        game::SaveData r;
        r.gold = gold;
        return game::SaveCodec::Write(r);
    }
    std::string root;
};

TEST_F(SaveCommandTest, ShowPrintsTheRecordAsJson) {
    Put(root + "/mine.gd", RecordWithGold(1234));
    // The two amounts differ so that the output shows which file was read: 1234 for the named one,
    // 99 for the default save.
    Put(root + "/data/coresaverRawFinal23d694295797zz.gd", RecordWithGold(99));
    struct Case {
        std::vector<std::string> args;
        const char* starts;
    };
    const Case cases[] = {
        {{"save", "show", root + "/mine.gd"}, "{\n  \"gold\": 1234,\n  \"gems\": 10,\n"},
        {{"save", "show"}, "{\n  \"gold\": 99,\n"},  // the data folder's save
    };
    for (const Case& c : cases) {
        const Outcome o = Run(c.args);
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.err, "");
        // rfind from position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(o.out.rfind(c.starts, 0), 0u) << o.out;
        EXPECT_TRUE(o.out.ends_with("  \"secondsPlayedGame\": 0\n}\n")) << o.out;  // the last field
    }
}

TEST_F(SaveCommandTest, RewriteWritesTheSameRecordInPlace) {
    const std::vector<uint8_t> original = RecordWithGold(4321);
    Put(root + "/in.gd", original);
    Put(root + "/out.gd", {'o', 'l', 'd'});
    Put(root + "/out.gd.tmp", {'m', 'i', 'n', 'e'});  // not the command's to take
    const Outcome o = Run({"save", "rewrite", root + "/in.gd", root + "/out.gd"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "ravelwick: wrote " + root + "/out.gd (" + std::to_string(original.size()) + " bytes)\n");
    // The game's own bytes come back unchanged.
    EXPECT_EQ(Bytes(root + "/out.gd"), original);
    EXPECT_EQ(Bytes(root + "/out.gd.tmp"), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));

    // Through a symbolic link: the file it names is written, the link stays.
    fs::create_symlink("out.gd", root + "/link.gd");
    // The old text goes back first; otherwise the last check would pass even if the second rewrite
    // wrote nothing.
    Put(root + "/out.gd", {'o', 'l', 'd'});
    EXPECT_EQ(Run({"save", "rewrite", root + "/in.gd", root + "/link.gd"}).code, 0);
    EXPECT_TRUE(fs::is_symlink(root + "/link.gd"));
    EXPECT_EQ(Bytes(root + "/out.gd"), original);
}

TEST_F(SaveCommandTest, ProblemsGiveOneLineAndAnExitCode) {
    Put(root + "/junk.gd", {'j', 'u', 'n', 'k'});
    Put(root + "/good.gd", RecordWithGold(1));
    // The link's target is never created: writing through the link would make gone.gd, which the
    // end of the test checks for.
    fs::create_symlink(root + "/gone.gd", root + "/dangling.gd");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;  // the whole line, or its start when it ends in "..."
    };
    // Exit code 2 covers input that is missing or unreadable and targets refused for what they
    // are; the write into a folder that does not exist gives 1, with the system's own message.
    std::vector<Case> cases = {
        {{"save", "show", root + "/none.gd"}, 2, "ravelwick: " + root + "/none.gd: no such file\n"},
        {{"save", "show"}, 2, "ravelwick: " + root + "/data/coresaverRawFinal23d694295797zz.gd: no such file\n"},
        {{"save", "show", root + "/junk.gd"}, 2, "ravelwick: " + root + "/junk.gd: offset 0: expected ..."},
        {{"save", "show", root}, 2, "ravelwick: " + root + ": cannot read it: it is a folder, not a file\n"},
        {{"save", "rewrite", root + "/junk.gd", root + "/out.gd"},
         2,
         "ravelwick: " + root + "/junk.gd: offset 0: expected ..."},
        {{"save", "rewrite", root + "/good.gd", root + "/no/out.gd"},
         1,
         "ravelwick: " + root + "/no/out.gd: cannot write it: No such file or directory\n"},
        {{"save", "rewrite", root + "/good.gd", root + "/dangling.gd"},
         2,
         "ravelwick: " + root + "/dangling.gd: cannot write it: it is a symbolic link to " + root +
             "/gone.gd, which is not there\n"},
        {{"save", "rewrite", root + "/good.gd", root},
         2,
         "ravelwick: " + root + ": cannot write it: it is a folder, not a file\n"},
    };
    // Neither is waited on, nor replaced by a file.
    if (kSpecialFiles) {
        // Opening a FIFO with nobody at the other end would block, so a command that opened it in
        // the ordinary way before checking its type would hang here.
        ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), 0600), 0);
        fs::create_symlink("/dev/full", root + "/device.gd");
        cases.insert(
            cases.end(),
            {
                {{"save", "show", root + "/fifo"},
                 2,
                 "ravelwick: " + root + "/fifo: cannot read it: it is a FIFO, not a file\n"},
                {{"save", "rewrite", root + "/good.gd", root + "/fifo"},
                 2,
                 "ravelwick: " + root + "/fifo: cannot write it: it is a FIFO, not a file\n"},
                {{"save", "rewrite", root + "/good.gd", root + "/device.gd"},
                 2,
                 "ravelwick: " + root +
                     "/device.gd: cannot write it: it is a symbolic link to a character device, not to a file\n"},
            });
    }
    for (const Case& c : cases) {
        // Names the row in a failure message, since the checks below are shared by the whole
        // table.
        SCOPED_TRACE(c.err);
        const Outcome o = Run(c.args);
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(o.out, "");
        // Drops the three dots and compares the rest as a prefix, so a row ending in "expected
        // ..." leaves open what was expected.
        if (c.err.ends_with("...")) {
            EXPECT_EQ(o.err.rfind(c.err.substr(0, c.err.size() - 3), 0), 0u) << o.err;
            // The first line break must be the last character, which proves there is just one
            // line.
            EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line";
        } else {
            EXPECT_EQ(o.err, c.err);
        }
    }
    // A refused rewrite must leave no output behind, neither out.gd from the junk input nor the
    // link's absent target.
    EXPECT_FALSE(fs::exists(root + "/out.gd"));
    EXPECT_FALSE(fs::exists(root + "/gone.gd"));
    if (kSpecialFiles) {
        EXPECT_EQ(fs::status(root + "/fifo").type(), fs::file_type::fifo);
        EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
    }
}

}  // namespace
