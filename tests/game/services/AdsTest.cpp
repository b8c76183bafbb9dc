// The advert gate, the rewarded flow and the reward payers, on a launched game
// whose ad network fills every load and counts a full-screen advert down for
// one real second. The gate's clock (gv::Now) is the test's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/kit/Widgets.h"
#include "engine/core/Time.h"
#include "engine/platform/AudioSource.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EventLog.h"
#include "game/city/VehicleMenu.h"
#include "game/combat/TouchDragger.h"
#include "game/core/ShellFixture.h"
#include "game/level/ClearStreet.h"
#include "game/loot/GunsMenu.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/services/AdOverlay.h"
#include "game/services/Ads.h"
#include "game/services/BannerDisplay.h"
#include "game/services/NoRewardAvailablePopup.h"

namespace ravel::game::test {
namespace {

using Lines = std::vector<std::string>;

class AdsTest : public ShellTest {
protected:
    void LaunchWithAdverts(const AdSettings& settings = {1, 0, 1}, bool removedAds = false) {
        if (removedAds) {
            SaveData stored;
            stored.removedAds = true;
            WriteSave(stored);
        }
        Launch();
        AdNetwork::Configure(settings);
        gv::clock = [this] { return gv::TimePoint{} + std::chrono::milliseconds(clockMs_); };
        ads = core->adsRef.get();
        clockMs_ = 0;
        ads->SetTime();  // the pause counts from the test's clock's 0
        Seconds(1);      // the network starts and loads
        Log::Clear();
        EventLog::Reset();
    }
    void At(double seconds) { clockMs_ = static_cast<long long>(seconds * 1000 + 0.5); }

    // Asks for an interstitial; whether one opened. It is closed again (once
    // its countdown allows) with the close button, as the player would.
    bool Interstitial() {
        ads->ShowInterstitial("");
        const bool opened = ads->interstitialOpen;
        if (opened) CloseAdvert();
        return opened;
    }
    // Runs the advert on screen to the end of its countdown (neither kind can
    // be closed before), taps its close button and lets the network's
    // callbacks arrive.
    void CloseAdvert() {
        Frames(2);
        Seconds(1.1f);
        ASSERT_TRUE(AdOverlay::CanClose());
        ASSERT_TRUE(TapButton("adClose"));
        Frames(2);
    }
    void Rewarded(const std::string& type) {
        ads->ShowReward(type);
        CloseAdvert();
    }

    // Design events in the order sent.
    static Lines DesignEvents() {
        Lines out;
        for (const SdkEvent& e : EventLog::Events())
            if (e.kind == "design") out.push_back(e.name);
        return out;
    }
    static Lines SocialEvents() {
        Lines out;
        for (const SdkEvent& e : EventLog::Events())
            if (e.kind == "social") out.push_back(e.name + "(" + e.params.at(0).second + ")");
        return out;
    }

    Ads* ads = nullptr;

private:
    long long clockMs_ = 0;
};

// The pause before an interstitial: 45 s from start-up or the last one, 30 s
// after an earned rewarded advert, untouched by one closed early.
TEST_F(AdsTest, TheGateKeepsItsPauses) {
    enum class Before { Nothing, Interstitial, EarnedReward, EarlyClosedReward, EarnedRewardThenInterstitial };
    const struct {
        const char* what;
        Before before;  // at 50 s (and the interstitial after it at 81 s)
        double ask;     // the interstitial asked for at this clock
        bool shown;
    } cases[] = {
        {"start-up, 44.9 s", Before::Nothing, 44.9, false},
        {"start-up, 45 s", Before::Nothing, 45, true},
        {"40 s after one closed", Before::Interstitial, 90, false},
        {"46 s after one closed", Before::Interstitial, 96, true},
        {"31 s after an earned reward", Before::EarnedReward, 81, true},
        {"29.9 s after an earned reward", Before::EarnedReward, 79.9, false},
        {"a reward closed early restarts nothing", Before::EarlyClosedReward, 51, true},
        {"after the reward's interstitial, 45 s again", Before::EarnedRewardThenInterstitial, 112, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchWithAdverts();
        At(50);
        if (c.before == Before::Interstitial) ASSERT_TRUE(Interstitial());
        if (c.before == Before::EarnedReward || c.before == Before::EarnedRewardThenInterstitial) Rewarded("skip");
        if (c.before == Before::EarlyClosedReward) {
            // Our network never closes a rewarded advert unearned; the gate's
            // rule for one that did is taken straight from its close.
            ads->ShowReward("skip");
            ads->RewardedVideoAdClosedEvent();
            CloseAdvert();
        }
        if (c.before == Before::EarnedRewardThenInterstitial) {
            At(81);
            ASSERT_TRUE(Interstitial());
        }
        Log::Clear();
        EventLog::Reset();
        At(c.ask);
        EXPECT_EQ(Interstitial(), c.shown);
        EXPECT_EQ(DesignEvents(), (c.shown ? Lines{"InterstitialWatched"} : Lines{}));
    }
}

// An advert stops the game: game time stands still until it closes; the
// black cover is up meanwhile. Neither kind shows its close before its
// countdown ends: a rewarded one has then earned its reward.
TEST_F(AdsTest, GameTimeStandsStillUnderAnAdvert) {
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        LaunchWithAdverts();
        At(50);
        if (rewarded) ads->ShowReward("skip");
        else ads->ShowInterstitial("");
        Frames(1);
        const double before = Time::time;
        Seconds(0.5f);
        EXPECT_EQ(Time::time, before);
        EXPECT_TRUE(core->blackness->activeSelf());
        EXPECT_FALSE(AdOverlay::CanClose());
        EXPECT_FALSE(TapButton("adClose"));
        EXPECT_FALSE(ads->gotReward);
        CloseAdvert();
        EXPECT_EQ(ads->gotReward, rewarded);
        EXPECT_FALSE(core->blackness->activeSelf());
        Seconds(0.5f);
        EXPECT_GT(Time::time, before);
    }
}

// Each reward type pays through its screen exactly once, and saves; an
// unknown type pays nothing and still saves.
TEST_F(AdsTest, EachRewardedAdvertPaysItsScreenOnce) {
    const struct {
        const char* type;
        const char* payer;  // its stand-in call or log line; none: nothing pays
    } cases[] = {
        {"bossChest", nullptr},  // only a chest still offered opens: TreasureTest
        {"retryGrab", "SECOND CHANCE TAKEN"},
        {"skip", "STREET SKIPPED"},
        {"offer", "OFFER GUN LENT 9"},
        {"offerPost", "OFFER GUN LENT 9"},
        {"pickJob", nullptr},     // pays a person choosing at the intake: SafeHouseIntakeTest
        {"maxPeople", nullptr},   // pays while the full-house popup is up: SafeHouseIntakeTest
        {"gunShopGun", nullptr},  // the gun shop's advert gun, paid while the shop is open: GunShopTest
        {"gunMenuGun", "GUN REWARD 4 1"},
        {"savePersonReward", nullptr},  // the home hub's advert survivor: HomeTest
        {"doubleSpeed", "FASTER INCOME 300"},
        {"vehicle", "VEHICLE REWARD 1/3"},
        {"storageReward", nullptr},  // the storage's crate, with the storage closed: StorageTest
        {"continue", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A launch each: some payments end the street, whose end saves later.
        LaunchWithAdverts();
        // The guns and vehicle menus exist only while open: open them here.
        core->gunMenu = kit::Part<GunsMenu>(main);
        core->gunMenu->gunRewardID = 4;  // its advert was asked for gun 4
        core->vehicleMenu = kit::Part<VehicleMenu>(main);
        // The offer pays only while its card is up.
        pd::saveData().offeredCount = 999;
        if (c.type == std::string("offer")) core->offer->Open(true);
        if (c.type == std::string("offerPost")) core->offer->Open(false);
        Log::Clear();
        Rewarded(c.type);
        ads->RewardedVideoAdClosedEvent();  // a second hidden event for the same advert
        Lines paid, lines = Trace();
        for (const Log::Line& l : Log::Lines()) lines.push_back(l.text);
        for (const std::string& line : lines)
            if (std::any_of(std::begin(cases), std::end(cases),
                            [&](const auto& o) { return o.payer && line == o.payer; }))
                paid.push_back(line);
        EXPECT_EQ(paid, (c.payer ? Lines{c.payer} : Lines{}));
        const Lines events = DesignEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string("Reward:") + c.type), 1);
        EXPECT_EQ(Log::Count("save firstOpen=False"), 1);
    }
}

// One rewarded advert, clicked, earned and closed: the analytics and social
// events around it, in order, all named by its type; then the payment.
TEST_F(AdsTest, ARewardedAdvertReportsEachStepInOrder) {
    LaunchWithAdverts();
    pd::saveData().hiddenLevelID = 7;
    ads->ShowReward("storageReward");
    Frames(2);
    ASSERT_TRUE(TapButton("adClick"));
    CloseAdvert();
    EXPECT_EQ(DesignEvents(),
              (Lines{"Rewarded:storageReward:Opened:7", "Rewarded:storageReward:Clicked:7",
                     "Rewarded:storageReward:Taken:7", "Reward:storageReward", "Rewarded:storageReward:Closed:7"}));
    EXPECT_EQ(SocialEvents(), (Lines{"RewardedOpened(storageReward)", "RewardedClicked(storageReward)",
                                     "RewardedTaken(storageReward)", "RewardedClosed(storageReward)"}));
    // The advert's own steps write no log line; the payment's event does.
    EXPECT_EQ(Log::Count("**** GA **** :: Rewarded:"), 0);
    EXPECT_EQ(Log::Count("**** GA **** :: Reward:storageReward"), 1);
}

// After either kind of advert the music goes on from where it was, never
// from its start: an interstitial pauses it and resumes the same play, a
// rewarded one leaves it playing. With sound off it stays off.
TEST_F(AdsTest, TheMusicGoesOnAfterAnAdvert) {
    for (const bool rewarded : {false, true})
        for (const bool soundOn : {true, false}) {
            SCOPED_TRACE(std::string(rewarded ? "rewarded" : "interstitial") + (soundOn ? ", sound on" : ", off"));
            LaunchWithAdverts();
            pd::saveData().audioEnabled = soundOn;
            if (!soundOn) core->music->Stop();
            else if (!core->music->isPlaying()) core->music->Play();
            const auto& audio = static_cast<NullAudioBackend&>(engine->audio());
            const size_t plays = audio.voices().size();
            At(50);
            if (rewarded) ads->ShowReward("continue");
            else ads->ShowInterstitial("");
            Frames(2);
            EXPECT_EQ(core->music->isPlaying(), soundOn && rewarded);
            CloseAdvert();
            EXPECT_EQ(core->music->isPlaying(), soundOn);
            EXPECT_EQ(audio.voices().size(), plays);  // no new play of the music
        }
}

// An advert that comes up while a finger is down on the street (firing)
// takes nothing of that finger: neither its release over the advert nor a tap
// that follows the lift at once. A tap once a frame has seen the finger up is
// a click.
TEST_F(AdsTest, AnAdvertTakesOnlyPressesThatBeginOnItOnceUp) {
    LaunchWithAdverts();
    const Vec2 street{621, 1044};  // the street's middle, and the advert's picture once up
    HeadlessDriver finger(*engine);
    finger.PointerDown(street);
    Frames(5);
    At(50);
    ads->ShowInterstitial("");
    Frames(2);
    ASSERT_TRUE(AdOverlay::IsAdvertUp());
    finger.PointerMove(street + Vec2{30, 60});
    Frames(2);
    finger.PointerUp(street);
    finger.PointerDown(street);  // the lift and a press again, within one frame
    Frames(1);
    finger.PointerUp(street);
    Frames(2);
    EXPECT_EQ(EventLog::Count("ads", "click"), 0);
    finger.Tap(street);
    Frames(2);
    EXPECT_EQ(EventLog::Count("ads", "click"), 1);
}

// No rewarded advert to show: the notice, nothing paid; one that fails to
// display: the Failed events, the cover down, nothing paid, no notice.
TEST_F(AdsTest, NoAdvertOrAFailedOnePaysNothing) {
    const struct {
        AdSettings settings;
        bool notice;
        const char* event;  // the design event of the failure; none
    } cases[] = {
        {{0, 0, 1}, true, nullptr}, {{1, 1, 1}, false, "Rewarded:skip:Failed:0"},  // after its Opened
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.fill);
        LaunchWithAdverts(c.settings);
        core->touchDragger->object().SetActive(false);  // a screen over the street, as rewards are offered
        ads->ShowReward("skip");
        Frames(2);
        EXPECT_EQ(core->noRewards->isOpen(), c.notice);
        EXPECT_FALSE(AdOverlay::IsAdvertUp());
        EXPECT_FALSE(core->blackness->activeSelf());
        EXPECT_EQ(Log::Count("STREET SKIPPED"), 0);
        EXPECT_EQ(DesignEvents(), (c.event ? Lines{"Rewarded:skip:Opened:0", c.event} : Lines{}));
        if (c.notice) {
            EXPECT_TRUE(TapButton("okNoAds"));
            EXPECT_FALSE(core->noRewards->isOpen());
        }
    }
}

// While a street is being aimed at, the notice stays away.
TEST_F(AdsTest, TheNoVideoNoticeNeverCoversAiming) {
    LaunchWithAdverts({0, 0, 1});
    ASSERT_TRUE(core->touchDragger->object().activeInHierarchy());
    ads->ShowReward("skip");
    Frames(2);
    EXPECT_FALSE(core->noRewards->isOpen());
    core->touchDragger->object().SetActive(false);
    ads->ShowReward("skip");
    Frames(2);
    EXPECT_TRUE(core->noRewards->isOpen());
}

// Removed adverts: no banner and no interstitial, ever; rewarded adverts still run and pay.
TEST_F(AdsTest, RemovedAdvertsLeaveOnlyRewardedOnes) {
    LaunchWithAdverts({1, 0, 1}, true);
    Seconds(1.5f);
    EXPECT_FALSE(AdNetwork::IsBannerShown());
    At(500);
    EXPECT_FALSE(Interstitial());
    EXPECT_EQ(EventLog::Count("ads", "showInterstitial"), 0);
    Rewarded("skip");
    EXPECT_EQ(Log::Count("STREET SKIPPED"), 1);
}

// The interstitial hand-shake: the first PostInterstitial closes whichever of
// the two screens is active and clears interstitialOpen; a second does nothing.
TEST_F(AdsTest, PostInterstitialClosesTheWaitingScreenOnce) {
    const struct { bool complete, question; } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.complete) + std::to_string(c.question));
        LaunchWithAdverts();
        core->levelComplete->object().SetActive(c.complete);
        core->saveQuestion->object().SetActive(c.question);
        At(50);
        ads->ShowInterstitial("");
        ASSERT_TRUE(ads->interstitialOpen);
        core->PostInterstitial();
        EXPECT_FALSE(ads->interstitialOpen);
        core->PostInterstitial();
        EXPECT_EQ(core->levelComplete->IsInvoking("FinishClose"), c.complete);
        // The question's closing notes the miles left.
        EXPECT_EQ(Log::Count("--B MILES ARE " + std::to_string(pd::saveData().milesLeft)), c.question ? 1 : 0);
    }
}

// A won street's "collect", once the pause is over, brings an interstitial
// between streets; home comes when the player has closed it.
TEST_F(AdsTest, CollectingAWonStreetShowsAnInterstitialBeforeHome) {
    LaunchWithAdverts();
    ASSERT_TRUE(ClearStreet(*engine));
    Seconds(3);  // the grab, then the street-complete panel
    At(50);
    ASSERT_TRUE(TapButton("collect"));
    Frames(2);
    EXPECT_TRUE(ads->interstitialOpen);
    EXPECT_TRUE(AdOverlay::IsAdvertUp());
    Seconds(1);
    EXPECT_FALSE(core->home->object().activeInHierarchy());
    CloseAdvert();
    Seconds(0.5f);
    EXPECT_FALSE(core->levelComplete->object().activeInHierarchy());
    EXPECT_TRUE(core->home->object().activeInHierarchy());
}

// The announcement ribbon colours itself by its type (another type keeps the
// colours it had), shows both texts and hides itself once its lines are out.
TEST_F(AdsTest, TheRibbonColoursItselfByTypeAndHidesAgain) {
    const struct {
        int type;
        const char* main;
        const char* border;
        const char* text;
    } cases[] = {
        {0, "FFFFFF", "FF9000", "000000"},
        {1, "B0000C", "650003", "FFFFFF"},
        {2, "0031B0", "08F5EF", "FFFFFF"},
        {5, "123456", "654321", "ABCDEF"},  // the colours it was given before
    };
    Launch();
    BannerDisplay* ribbon = main->GetComponentInChildren<BannerDisplay>(true);
    ASSERT_NE(ribbon, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ribbon->mainImage->color = Util::GetColor("123456", 1);
        ribbon->borderImage->color = Util::GetColor("654321", 1);
        ribbon->txt->color = Util::GetColor("ABCDEF", 1);
        ribbon->ShowBanner("STREET", c.type, "COMPLETE!");
        EXPECT_EQ(ribbon->mainImage->color, Util::GetColor(c.main, 1));
        EXPECT_EQ(ribbon->borderImage->color, Util::GetColor(c.border, 1));
        EXPECT_EQ(ribbon->txt->color, Util::GetColor(c.text, 1));
        EXPECT_EQ(ribbon->txt->text, "STREET");
        EXPECT_EQ(ribbon->txt2->text, "COMPLETE!");
        EXPECT_FLOAT_EQ(ribbon->txt->transform().localPosition().y, BannerDisplay::kFirstLineYWithSecond);
        Seconds(1);
        EXPECT_TRUE(ribbon->object().activeSelf());
        EXPECT_FLOAT_EQ(ribbon->txt->transform().localPosition().x, 0);
        Seconds(2);
        EXPECT_FALSE(ribbon->object().activeSelf());
    }
}

}  // namespace
}  // namespace ravel::game::test
