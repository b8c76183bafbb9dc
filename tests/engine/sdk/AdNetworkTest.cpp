#include "engine/sdk/AdNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sdk/EventLog.h"

namespace ravel {
namespace {

using Lines = std::vector<std::string>;

// The network on its own: a unit of each full-screen format whose callbacks
// write what they got into `heard`.
class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventLog::Reset();
        AdNetwork::Reset();
    }
    void TearDown() override {
        AdNetwork::Reset();
        EventLog::Reset();
    }

    void Start(const AdSettings& settings) {
        AdNetwork::Configure(settings);
        AdNetwork::Initialize([this] { heard.push_back("initialized"); });
        for (const char* unit : {"inter", "reward"}) {
            AdNetwork::Handlers h;
            const std::string u = unit;
            h.loaded = [this, u](const std::string&) { heard.push_back(u + " loaded"); };
            h.loadFailed = [this, u](const std::string&) { heard.push_back(u + " loadFailed"); };
            h.displayed = [this, u](const std::string&) { heard.push_back(u + " displayed"); };
            h.displayFailed = [this, u](const std::string&) { heard.push_back(u + " displayFailed"); };
            h.clicked = [this, u](const std::string&) { heard.push_back(u + " clicked"); };
            h.hidden = [this, u](const std::string&) { heard.push_back(u + " hidden"); };
            h.rewardReceived = [this, u](const std::string&) { heard.push_back(u + " rewardReceived"); };
            if (u == "inter") AdNetwork::SetInterstitialHandlers(u, std::move(h));
            else AdNetwork::SetRewardedHandlers(u, std::move(h));
        }
    }
    // Real seconds in frames of 0.1 s.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) AdNetwork::Update(0.1f);
    }

    Lines heard;
};

TEST_F(AdNetworkTest, ARewardedAdvertLoadsShowsEarnsAndClosesInOrderAndNeverInsideACall) {
    Start({});
    EXPECT_TRUE(heard.empty());  // the network is up only in the next update
    Run(1.0f);
    EXPECT_EQ(heard, (Lines{"initialized", "inter loaded", "reward loaded"}));
    ASSERT_TRUE(AdNetwork::IsReady("reward"));
    heard.clear();

    AdNetwork::ShowRewarded("reward");
    AdNetwork::Click();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Time::paused);  // game time stands still under the advert
    EXPECT_FALSE(AdNetwork::IsReady("reward"));
    // A rewarded advert shows its close only once the reward is earned.
    Run(4.9f);
    AdNetwork::Close();
    EXPECT_EQ(AdNetwork::showing().format, AdNetwork::Format::Rewarded);
    EXPECT_FALSE(AdNetwork::showing().closable);
    EXPECT_FALSE(AdNetwork::showing().earned);
    Run(0.3f);
    EXPECT_TRUE(AdNetwork::showing().closable);
    EXPECT_TRUE(AdNetwork::showing().earned);
    AdNetwork::Close();
    EXPECT_FALSE(Time::paused);
    EXPECT_EQ(AdNetwork::showing().format, AdNetwork::Format::None);
    Run(0.1f);
    EXPECT_EQ(heard,
              (Lines{"reward displayed", "reward clicked", "reward loaded", "reward rewardReceived", "reward hidden"}));
    EXPECT_EQ(EventLog::Count("ads", "onRewardReceived"), 1);
    EXPECT_EQ(EventLog::Count("ads", "showRewarded"), 1);
}

TEST_F(AdNetworkTest, AnInterstitialClosesOnlyAfterItsCountdownAndByItselfWithoutAPlayer) {
    Start({1, 0, 2});
    AdNetwork::SetClosesByItself(true);
    Run(1.0f);
    AdNetwork::ShowInterstitial("inter");
    Run(1.0f);
    AdNetwork::Close();  // too early: ignored
    EXPECT_EQ(AdNetwork::showing().format, AdNetwork::Format::Interstitial);
    EXPECT_NEAR(AdNetwork::showing().secondsLeft, 1, 1e-3);
    Run(1.0f);
    EXPECT_TRUE(AdNetwork::showing().closable);
    EXPECT_FALSE(AdNetwork::showing().earned);
    Run(AdNetwork::kLingerSeconds + 0.1f);
    EXPECT_EQ(AdNetwork::showing().format, AdNetwork::Format::None);
    EXPECT_FALSE(Time::paused);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "inter hidden"), 1);
}

TEST_F(AdNetworkTest, FillAndFailureRatesShowTheirPaths) {
    struct Case {
        AdSettings settings;
        Lines want;  // after start-up, 4 s of loading, one show and a frame
    };
    const Case cases[] = {
        // No fill: a failed load, the retry 3 s later fails too; showing is not possible.
        {{0, 0, 5}, {"initialized", "reward loadFailed", "reward loadFailed"}},
        // Every show fails to display: nothing is on screen and game time runs on.
        {{1, 1, 5}, {"initialized", "reward loaded", "reward displayFailed"}},
    };
    for (const Case& c : cases) {
        SetUp();
        heard.clear();
        Start(c.settings);
        AdNetwork::SetInterstitialHandlers("inter", {});  // only the rewarded unit speaks
        Run(4.5f);
        AdNetwork::ShowRewarded("reward");
        Run(0.1f);
        EXPECT_EQ(heard, c.want) << c.settings.fill;
        EXPECT_EQ(AdNetwork::showing().format, AdNetwork::Format::None);
        EXPECT_FALSE(Time::paused);
    }
}

}  // namespace
}  // namespace ravel
