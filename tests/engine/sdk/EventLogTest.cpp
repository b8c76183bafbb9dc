/*
 * Checks the log of SDK events: the JSON line each event becomes, its time stamp, and the file,
 * including what happens when it grows too big or cannot be written. The log and the two services
 * that report to it are shared by the whole process, so the fixture resets them before and after
 * each test. Its clock moves one millisecond per event, which makes whole lines predictable.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/SocialSdk.h"
#include "support/Scratch.h"

namespace ravel {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

// 2026-12-24T13:45:00.123Z: 20811 days after 1970-01-01, plus 13 h 45 min and 123 ms.
const system_clock::time_point kChristmasEve{milliseconds(20811LL * 86400000 + (13 * 60 + 45) * 60000 + 123)};

class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventLog::Reset();
        Analytics::Reset();
        SocialSdk::Reset();
        // Each event one millisecond after the one before.
        EventLog::SetClock([this] { return kChristmasEve + milliseconds(ticks_++); });
        path_ = ::ravel::test::ScratchPath("ravel-events", ".jsonl");
        std::filesystem::remove_all(path_);
    }
    void TearDown() override {
        EventLog::Reset();
        Analytics::Reset();
        SocialSdk::Reset();
        std::filesystem::remove_all(path_);
    }
    std::vector<std::string> FileLines() const {
        std::ifstream f(path_);
        std::vector<std::string> out;
        for (std::string line; std::getline(f, line);) out.push_back(line);
        return out;
    }
    std::filesystem::path path_;
    // Milliseconds past kChristmasEve for the next event. It grows after it is read, so a test's
    // first event is at .123 and its second at .124.
    int ticks_ = 0;
};

TEST_F(EventLogTest, EventsAreJsonLinesInMemoryAndInTheFile) {
    EventLog::SetPath(path_.string());
    EventLog::Append({"design", "Reward:\"cash\"", -2.5, {}});
    // The note holds a backslash and a newline. Both must come out escaped, or this one event
    // would spread over two lines of the file and FileLines would return three.
    EventLog::Append({"social", "fb_mobile_level_achieved", std::nullopt, {{"level", "3"}, {"note", "a\\b\n"}}});
    const std::vector<std::string> expected = {
        R"({"time":"2026-12-24T13:45:00.123Z","kind":"design","name":"Reward:\"cash\"","value":-2.5,"params":{}})",
        R"({"time":"2026-12-24T13:45:00.124Z","kind":"social","name":"fb_mobile_level_achieved","value":null,)"
        R"("params":{"level":"3","note":"a\\b\n"}})",
    };
    EXPECT_EQ(FileLines(), expected);
    ASSERT_EQ(EventLog::Events().size(), 2u);
    EXPECT_EQ(EventLog::Events()[1].ToJson(), expected[1]);
    EXPECT_EQ(EventLog::Count("design", "Reward:\"cash\""), 1);

    EventLog::SetPath("");  // memory only from here
    EventLog::Append({"design", "x", std::nullopt, {}});
    EXPECT_EQ(FileLines().size(), 2u);
    EXPECT_EQ(EventLog::Events().size(), 3u);
}

// The file keeps the latest events: a file past its size moves to the older
// file (the one before that dropped) and a new one begins, so between them
// they hold the newest events in order and never much more than twice the size.
TEST_F(EventLogTest, TheFileKeepsTheLatestEventsWithinItsSize) {
    EventLog::SetPath(path_.string());
    // Eight events of this size, with the JSON around them, come to more than kMaxFileBytes, so a
    // file within its limit holds at most seven. Forty events therefore force several moves to the
    // older file.
    const std::string filler(EventLog::kMaxFileBytes / 8, 'x');
    const int events = 40;  // five files' worth
    for (int i = 0; i < events; ++i)
        EventLog::Append({"design", "e" + std::to_string(i), std::nullopt, {{"p", filler}}});
    const std::filesystem::path older = EventLog::OlderPath(path_.string());
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(path_), EventLog::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(older), EventLog::kMaxFileBytes);
    std::ifstream f(older);
    std::vector<std::string> lines;
    for (std::string line; std::getline(f, line);) lines.push_back(line);
    for (const std::string& line : FileLines()) lines.push_back(line);
    // Eight is one more than a single file can hold, so passing this means that both files
    // contribute lines.
    ASSERT_GE(lines.size(), 8u);
    // The newest event is e39, so the lines left must be the last ones without a gap: with 12
    // lines, first is 28 and they run from e28 to e39. The closing quote in the search keeps e3
    // from matching e30.
    const int first = events - static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find("\"name\":\"e" + std::to_string(first + static_cast<int>(i)) + "\""), std::string::npos)
            << i;
    std::filesystem::remove(older);
}

TEST_F(EventLogTest, TimeIsUtcToTheMillisecond) {
    // One millisecond before 1970 must fall in the last second of 1969, so the day is rounded down
    // and not towards zero: -1 ms is day -1 plus 86399999 ms.
    const struct {
        system_clock::time_point at;
        const char* text;
    } cases[] = {
        {system_clock::time_point{}, "1970-01-01T00:00:00.000Z"},
        {system_clock::time_point{milliseconds(-1)}, "1969-12-31T23:59:59.999Z"},
        // 2024-02-29T23:59:59.999Z, a leap day's last millisecond.
        {system_clock::time_point{milliseconds(19782LL * 86400000 + 86399999)}, "2024-02-29T23:59:59.999Z"},
        // Below a millisecond is cut, not rounded.
        {kChristmasEve + std::chrono::microseconds(999), "2026-12-24T13:45:00.123Z"},
    };
    for (const auto& c : cases) {
        EventLog::SetClock([&c] { return c.at; });
        EventLog::Append({"design", "x", std::nullopt, {}});
        const std::string line = EventLog::Events().back().ToJson();
        // The first 35 characters are the opening {"time":" (9), the stamp (24), and the closing
        // quote and comma (2).
        EXPECT_EQ(line.substr(0, 35), std::string(R"({"time":")") + c.text + "\",") << c.text;
    }
}

TEST_F(EventLogTest, AFileThatCannotBeWrittenIsSaidOnceAndTheEventsKept) {
    Log::SetEcho(nullptr);
    Log::Clear();
    std::filesystem::create_directories(path_);  // a folder where the file should be: refused even to the superuser
    EventLog::SetPath(path_.string());
    EventLog::Append({"design", "a", std::nullopt, {}});
    EventLog::Append({"design", "b", std::nullopt, {}});
    EXPECT_EQ(EventLog::Events().size(), 2u);
    EXPECT_EQ(Log::Count("events: cannot write " + path_.string() + ": "), 1);

    // Once it can be written again, lines go to it again; a later failure is said again.
    std::filesystem::remove(path_);
    // Only c reaches the file. Events a and b stay in memory and are not written late, hence one
    // line in the file against three events held.
    EventLog::Append({"design", "c", std::nullopt, {}});
    EXPECT_EQ(FileLines().size(), 1u);
    std::filesystem::remove(path_);
    std::filesystem::create_directories(path_);
    EventLog::Append({"design", "d", std::nullopt, {}});
    // The shorter text matches both messages, the one said for a and b together and the new one
    // for d. The successful write of c is what lets the second be said.
    EXPECT_EQ(Log::Count("events: cannot write "), 2);
    EXPECT_EQ(EventLog::Events().size(), 4u);
    Log::SetEcho(stderr);
}

TEST_F(EventLogTest, ServicesReportNothingBeforeTheyStart) {
    Analytics::DesignEvent("Early");
    SocialSdk::ActivateApp();
    EXPECT_TRUE(EventLog::Events().empty());

    bool called = false;
    // Init calls back before it returns, so the flag can be checked at once.
    SocialSdk::Init([&] { called = true; });
    EXPECT_TRUE(called);
    SocialSdk::Init();  // once only
    SocialSdk::ActivateApp();
    Analytics::Initialize();
    Analytics::Initialize();
    Analytics::DesignEvent("RateYes");
    Analytics::DesignEvent("Level", 4);
    Analytics::ProgressionEvent("start", "Level_0003");
    std::vector<std::string> lines;
    for (const SdkEvent& e : EventLog::Events()) lines.push_back(e.ToJson().substr(35));  // without the time
    // Early is missing because Analytics had not started, and each service has one initialize line
    // however often it was started. A progression event carries the level as its name and the
    // status as a parameter.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"("service":"social","kind":"social","name":"initialize","value":null,"params":{}})",
                         R"("service":"social","kind":"social","name":"activateApp","value":null,"params":{}})",
                         R"("service":"analytics","kind":"analytics","name":"initialize","value":null,"params":{}})",
                         R"("service":"analytics","kind":"design","name":"RateYes","value":null,"params":{}})",
                         R"("service":"analytics","kind":"design","name":"Level","value":4,"params":{}})",
                         R"("service":"analytics","kind":"progression","name":"Level_0003","value":null,)"
                         R"("params":{"status":"start"}})",
                     }));
}

}  // namespace
}  // namespace ravel
