#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdk/Analytics.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/SocialSdk.h"

namespace ravel {
namespace {

class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventLog::Reset();
        Analytics::Reset();
        SocialSdk::Reset();
        path_ = std::filesystem::temp_directory_path() / ("ravel-events-" + std::to_string(::getpid()) + ".jsonl");
        std::filesystem::remove(path_);
    }
    void TearDown() override {
        EventLog::Reset();
        Analytics::Reset();
        SocialSdk::Reset();
        std::filesystem::remove(path_);
    }
    std::vector<std::string> FileLines() const {
        std::ifstream f(path_);
        std::vector<std::string> out;
        for (std::string line; std::getline(f, line);) out.push_back(line);
        return out;
    }
    std::filesystem::path path_;
};

TEST_F(EventLogTest, EventsAreJsonLinesInMemoryAndInTheFile) {
    EventLog::SetPath(path_.string());
    EventLog::Append({"design", "Reward:\"cash\"", -2.5, {}});
    EventLog::Append({"social", "fb_mobile_level_achieved", std::nullopt, {{"level", "3"}, {"note", "a\\b\n"}}});
    const std::vector<std::string> expected = {
        R"({"kind":"design","name":"Reward:\"cash\"","value":-2.5,"params":{}})",
        R"({"kind":"social","name":"fb_mobile_level_achieved","value":null,"params":{"level":"3","note":"a\\b\n"}})",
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

TEST_F(EventLogTest, ServicesReportNothingBeforeTheyStart) {
    Analytics::DesignEvent("Early");
    SocialSdk::ActivateApp();
    EXPECT_TRUE(EventLog::Events().empty());

    bool called = false;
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
    for (const SdkEvent& e : EventLog::Events()) lines.push_back(e.ToJson());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"kind":"social","name":"initialize","value":null,"params":{}})",
                         R"({"kind":"social","name":"activateApp","value":null,"params":{}})",
                         R"({"kind":"analytics","name":"initialize","value":null,"params":{}})",
                         R"({"kind":"design","name":"RateYes","value":null,"params":{}})",
                         R"({"kind":"design","name":"Level","value":4,"params":{}})",
                         R"({"kind":"progression","name":"Level_0003","value":null,"params":{"status":"start"}})",
                     }));
}

}  // namespace
}  // namespace ravel
