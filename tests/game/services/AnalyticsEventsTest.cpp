// The game's analytics and social events as the services receive them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/SocialSdk.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/services/FBook.h"
#include "game/services/GA.h"

namespace ravel::game::test {
namespace {

class AnalyticsEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshLaunch();
        EventLog::Reset();
        Analytics::Reset();
        SocialSdk::Reset();
        Log::Clear();
        Analytics::Initialize();
        gv::GAOK = true;
    }
    void TearDown() override {
        FreshLaunch();
        EventLog::Reset();
        Analytics::Reset();
        SocialSdk::Reset();
    }
    static const SdkEvent& Last() { return EventLog::Events().back(); }
};

// Each progression status with its marker line; the level's number has four
// digits below 1000 and is written in full from 1000.
TEST_F(AnalyticsEventsTest, LevelEventsNameThePaddedLevel) {
    const struct {
        void (*send)(int);
        const char* status;
        const char* marker;
        int id;
        const char* number;
    } cases[] = {
        {GA::LogLevelStart, "start", "== LEVEL START: ", 7, "0007"},
        {GA::LogLevelComplete, "complete", "== LEVEL COMPLETE: ", 999, "0999"},
        {GA::LogLevelFail, "fail", "== LEVEL FAIL: ", 1000, "1000"},
        {GA::LogLevelStart, "start", "== LEVEL START: ", 12345, "12345"},
        {GA::LogLevelStart, "start", "== LEVEL START: ", 0, "0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        c.send(c.id);
        EXPECT_EQ(Last().kind, "progression");
        EXPECT_EQ(Last().name, std::string("Level ") + c.number);
        EXPECT_EQ(Last().params, (decltype(Last().params){{"status", c.status}}));
        EXPECT_EQ(Last().value, std::nullopt);
        EXPECT_TRUE(Log::Contains(std::string(c.marker) + c.number));
    }
}

// Before analytics is ready the level events send nothing and log nothing;
// LogCustom is not held back.
TEST_F(AnalyticsEventsTest, LevelEventsWaitForAnalytics) {
    gv::GAOK = false;
    const size_t before = EventLog::Events().size();
    GA::LogLevelStart(3);
    GA::LogLevelComplete(3);
    GA::LogLevelFail(3);
    GA::LogLevelComplete2(3, 2);
    GA::LogLevelReplayed(3);
    GA::LogSetStarted(1);
    EXPECT_EQ(EventLog::Events().size(), before);
    EXPECT_FALSE(Log::Contains("== LEVEL"));
    GA::LogCustom("RateYes", -1);
    EXPECT_EQ(Last().name, "RateYes");
}

// A value whose truncation toward zero is -1 means "no value"; every other one is sent.
TEST_F(AnalyticsEventsTest, LogCustomSendsAValueUnlessItTruncatesToMinusOne) {
    const struct {
        float value;
        std::optional<double> sent;
        const char* logged;
    } cases[] = {
        {-1, std::nullopt, "-1"}, {-1.5f, std::nullopt, "-1.5"}, {-1.99f, std::nullopt, "-1.99"},
        {-2, -2.0, "-2"},         {-0.5f, -0.5, "-0.5"},         {0, 0.0, "0"},
        {12.25f, 12.25, "12.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        GA::LogCustom("Levels: Reached:4", c.value);
        EXPECT_EQ(Last().kind, "design");
        EXPECT_EQ(Last().name, "Levels: Reached:4");
        EXPECT_EQ(Last().value, c.sent);
        EXPECT_TRUE(Log::Contains(std::string("**** GA **** :: Levels: Reached:4  val: ") + c.logged));
    }
}

TEST_F(AnalyticsEventsTest, TheDesignEventsNothingSendsYet) {
    pd::saveData().secondsPlayedGame = 321;
    GA::LogLevelComplete2(4, 3);
    EXPECT_EQ(Last().name, "Level Complete 2:4:3");
    GA::LogLevelReplayed(12);
    EXPECT_EQ(Last().name, "Level Replayed:12");
    GA::LogSetStarted(2);
    EXPECT_EQ(Last().name, "Set Started:2");
    EXPECT_EQ(Last().value, 321);
}

// The rewarded app events carry the reward's name; before the social service
// starts nothing is sent and nothing fails.
TEST_F(AnalyticsEventsTest, RewardedAppEventsNeedTheSocialService) {
    FBook::LogRewardedEvent("RewardedSuggested", "skip");
    EXPECT_EQ(EventLog::Count("social", "RewardedSuggested"), 0);
    SocialSdk::Init();
    FBook::LogRewardedEvent("RewardedTaken", "retryGrab");
    EXPECT_EQ(Last().service, "social");
    EXPECT_EQ(Last().name, "RewardedTaken");
    EXPECT_EQ(Last().params, (decltype(Last().params){{"RewardedName", "retryGrab"}}));
    EXPECT_EQ(Last().value, std::nullopt);
}

}  // namespace
}  // namespace ravel::game::test
