#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/Notifications.h"
#include "engine/text/IsoTime.h"
#include "support/Scratch.h"

namespace ravel {
namespace {

using std::chrono::hours;
using std::chrono::system_clock;

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::ravel::test::ScratchPath("ravel-notifications");
        std::filesystem::remove_all(folder_);
        DataFolder::SetOverride(folder_.string());
        Log::SetEcho(nullptr);
        Log::Clear();
        EventLog::Reset();
    }
    void TearDown() override {
        Log::SetEcho(stderr);
        EventLog::Reset();
        DataFolder::ClearOverride();
        std::filesystem::remove_all(folder_);
    }
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::string& text) {
        ASSERT_TRUE(DataFolder::Ensure());
        std::ofstream(Notifications::FilePath(), std::ios::trunc) << text;
    }
    std::filesystem::path folder_;
};

// What is registered and scheduled is in the file, so it outlives the process;
// a channel registered again replaces the old one; cancel clears the reminders
// and keeps the channels.
TEST_F(NotificationsTest, ChannelsAndRemindersLastInTheFile) {
    const system_clock::time_point at = system_clock::time_point{} + hours(500000);
    Notifications::RegisterChannel({.id = "c", .name = "Old", .importance = 2});
    Notifications::RegisterChannel({.id = "c", .name = "Ravelwick", .description = "Generic", .importance = 4});
    const int first = Notifications::Schedule({.channel = "c", .title = "Cash Box full!", .fireTime = at});
    const int second = Notifications::Schedule({.channel = "c", .text = "ready :D \"now\"", .fireTime = at + hours(1)});
    EXPECT_NE(first, second);

    ASSERT_EQ(Notifications::Channels().size(), 1u);
    EXPECT_EQ(Notifications::Channels()[0].name, "Ravelwick");
    EXPECT_EQ(Notifications::Channels()[0].importance, 4);
    const auto pending = Notifications::Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, first);
    EXPECT_EQ(pending[0].title, "Cash Box full!");
    EXPECT_EQ(pending[0].fireTime, at);
    EXPECT_EQ(pending[1].text, "ready :D \"now\"");
    EXPECT_FALSE(std::filesystem::exists(Notifications::FilePath() + ".tmp"));

    Notifications::CancelAll();
    EXPECT_TRUE(Notifications::Pending().empty());
    EXPECT_EQ(Notifications::Channels().size(), 1u);
    // Ids keep counting up after a cancel, so an old one never names a new reminder.
    EXPECT_GT(Notifications::Schedule({.channel = "c", .fireTime = at}), second);
    EXPECT_EQ(EventLog::Count("notifications", "schedule"), 3);
}

// A file it cannot use is said once, in one line, and kept aside under a name
// of its own (a second one never replaces the first one's copy); the next write
// starts a good file.
TEST_F(NotificationsTest, ADamagedFileIsSaidOnceKeptAsideAndStartedAfresh) {
    const std::vector<std::string> damaged = {
        "{\"channels\":[",
        "[]",
        R"({"channels":[],"pending":[{"fireTime":"soon"}]})",
        "\xFF",
        // Well formed, but far larger than such a file ever is: not read, and kept as it is.
        R"({"channels":[],"pending":[]})" + std::string(2 << 20, ' '),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        Log::Clear();
        WriteFile(text);
        Notifications::CancelAll();
        Notifications::Schedule({.channel = "c", .fireTime = system_clock::time_point{}});
        EXPECT_EQ(Log::Count("notifications: "), 1);
        EXPECT_EQ(Log::Count(Notifications::FilePath() + ".damaged-"), 1);
        EXPECT_EQ(Notifications::Pending().size(), 1u);
    }
    std::multiset<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.path().filename().string().starts_with("notifications.json.damaged-"))
            kept.insert(ReadText(entry.path()));
    EXPECT_EQ(kept, std::multiset<std::string>(damaged.begin(), damaged.end()));
}

// Something in the file's place that cannot be moved aside is never written
// over: the calls still return, and say so once.
TEST_F(NotificationsTest, AFileThatCannotBeMovedAsideIsLeftAsItIs) {
    ASSERT_TRUE(DataFolder::Ensure());
    std::ofstream(folder_ / "file") << "not a folder";
    DataFolder::SetOverride((folder_ / "file" / "data").string());
    Notifications::RegisterChannel({.id = "c"});
    Notifications::Schedule({.channel = "c", .fireTime = system_clock::time_point{}});
    EXPECT_EQ(Log::Count("notifications: cannot read " + Notifications::FilePath()), 1);
    EXPECT_EQ(Log::Count("nothing is written over it"), 1);
    EXPECT_EQ(EventLog::Count("notifications", "schedule"), 1);
    EXPECT_EQ(ReadText(folder_ / "file"), "not a folder");
}

// Ids from the file at the ends of int's range (or past them) go on without
// overflowing: the next id after the last int is 1, and no pending id is given twice.
TEST_F(NotificationsTest, IdsAtTheEndOfTheirRangeStartAgainFromOne) {
    const std::string at = "\"fireTime\":\"" + IsoTime::Format(system_clock::time_point{}) + "\"";
    const struct {
        std::string file;
        std::vector<int> given;
    } cases[] = {
        {R"({"nextId":2147483647,"channels":[],"pending":[]})", {2147483647, 1}},
        {R"({"nextId":1e300,"channels":[],"pending":[]})", {2147483647, 1}},
        {R"({"nextId":-5,"channels":[],"pending":[]})", {1, 2}},
        {R"({"nextId":7,"channels":[],"pending":[{"id":2147483647,)" + at + "}]}", {7, 8}},
        {R"({"nextId":2147483646,"channels":[],"pending":[{"id":2147483647,)" + at + R"(},{"id":1,)" + at +
             R"(},{"id":-1e300,)" + at + "}]}",
         {2147483646, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile(c.file);
        std::vector<int> given;
        for (size_t i = 0; i < c.given.size(); ++i)
            given.push_back(Notifications::Schedule({.channel = "c", .fireTime = system_clock::time_point{}}));
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(Log::Count("notifications: "), 0);
    }
}

}  // namespace
}  // namespace ravel
