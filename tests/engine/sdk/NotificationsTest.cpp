#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/Notifications.h"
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

// A damaged file is said once, in one line, and the next write replaces it with a good one.
TEST_F(NotificationsTest, ADamagedFileIsSaidOnceAndStartedAfresh) {
    for (const char* damaged :
         {"{\"channels\":[", "[]", R"({"channels":[],"pending":[{"fireTime":"soon"}]})", "\xFF"}) {
        SCOPED_TRACE(damaged);
        Log::Clear();
        WriteFile(damaged);
        Notifications::CancelAll();
        Notifications::Schedule({.channel = "c", .fireTime = system_clock::time_point{}});
        EXPECT_EQ(Log::Count("notifications: " + Notifications::FilePath() + " is damaged ("), 1);
        EXPECT_EQ(Notifications::Pending().size(), 1u);
    }
}

// A folder where the file should be: the calls still return and say why nothing was kept.
TEST_F(NotificationsTest, AFileThatCannotBeWrittenStopsNothing) {
    std::filesystem::create_directories(Notifications::FilePath());
    Notifications::Schedule({.channel = "c", .fireTime = system_clock::time_point{}});
    EXPECT_EQ(Log::Count("notifications: cannot write " + Notifications::FilePath()), 1);
    EXPECT_EQ(EventLog::Count("notifications", "schedule"), 1);
}

}  // namespace
}  // namespace ravel
