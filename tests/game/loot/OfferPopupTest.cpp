// The laser's offer before a street and after it, and the elite zombies'
// notice, in a launched game: the cards as a player meets them, tapped
// through the real pointer path, and the lending cycle they drive.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EventLog.h"
#include "game/city/CityUI.h"
#include "game/combat/Gun.h"
#include "game/combat/GunBase.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/LevelManager.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/ClearStreet.h"
#include "game/level/StreetFixture.h"
#include "game/level/Zombie.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/GunList.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/Retry.h"
#include "game/services/NoRewardAvailablePopup.h"

namespace ravel::game::test {
namespace {

class OfferPopupTest : public StreetFixture {
protected:
    // Analytics design events of this name sent so far.
    static int Sent(const std::string& name) {
        int n = 0;
        for (const SdkEvent& e : EventLog::Events()) n += e.kind == "design" && e.name == name;
        return n;
    }
    OfferPopup& Offer() { return *core->offer; }
    // The next street built, as home's choice starts it.
    void NextStreet() {
        core->BeginNextLevel();
        Frames(1);
    }
    // The gun the street's player holds now.
    int GunInHand() {
        GunBase* held = Street().gun ? Street().gun->activeGun.get() : nullptr;
        return held ? held->id : -1;
    }
    // Clears the street (every zombie on it, the truck's and the hanging
    // ones too, as they come) and waits for the street-complete screen's bar to end.
    void WinStreet() {
        for (int round = 0; round < 60 && Street().rescueState == 0; ++round) {
            for (Zombie* z : Street().object().GetComponentsInChildren<Zombie>())
                if (!z->isDestroyed && !z->isFake) z->ExplodeMe();
            Seconds(0.5f);
        }
        ASSERT_NE(Street().rescueState, 0);
        Seconds(1.6f + LevelComplete::kFinishBar + 0.5f);
    }
    // The card has popped in, and the decline has shown.
    void WaitForDecline() { Seconds(OfferPopup::kNoThanksDelay + 0.1f); }
};

// Every sixth street start offers the laser: five starts count up, the sixth
// shows the card and starts the count again. While it shows, however long,
// the street waits: no zombie moves, so no group is ever down and none is
// sent, and the crosshair is away. Its decline comes after 2 s, and
// declining lets the street run with the player's gun.
TEST_F(OfferPopupTest, EverySixthStreetStartOffersTheLaser) {
    LaunchStreet(1);
    EXPECT_FALSE(Shown(&Offer()));
    EXPECT_EQ(pd::saveData().offeredCount, 1);
    for (int start = 2; start <= 5; ++start) {
        NextStreet();
        EXPECT_FALSE(Shown(&Offer())) << start;
    }
    EXPECT_EQ(pd::saveData().offeredCount, 5);
    EXPECT_EQ(Sent("Rewarded:offer:Suggested:1"), 0);
    NextStreet();
    ASSERT_TRUE(Shown(&Offer()));
    EXPECT_TRUE(Offer().isPre);
    EXPECT_EQ(pd::saveData().offeredCount, 0);
    EXPECT_FALSE(core->touchDragger->object().activeSelf());
    EXPECT_EQ(Sent("Rewarded:offer:Suggested:1"), 1);

    std::vector<float> at;
    for (const Ref<Zombie>& z : Street().zombies) at.push_back(z->transform().localPosition().x);
    const size_t zombies = Street().zombies.size();
    const int alive = Street().aliveZombies;
    Seconds(OfferPopup::kNoThanksDelay - 0.2f);
    EXPECT_FALSE(TapButton("OfferNo"));  // not there yet
    WaitForDecline();
    Seconds(6);  // a player who looks at the card a while
    ASSERT_EQ(Street().zombies.size(), zombies);
    EXPECT_EQ(Street().aliveZombies, alive);
    for (size_t i = 0; i < zombies; ++i) EXPECT_EQ(Street().zombies[i]->transform().localPosition().x, at[i]);

    ASSERT_TRUE(TapButton("OfferNo"));
    EXPECT_FALSE(Shown(&Offer()));
    EXPECT_TRUE(core->touchDragger->object().activeSelf());
    EXPECT_EQ(gv::tempOfferGunID, -1);
    EXPECT_EQ(GunInHand(), GunList::kPistol);
    Seconds(1);
    EXPECT_GT(Street().zombies[0]->transform().localPosition().x, at[0]);  // on the move again
    NextStreet();
    EXPECT_FALSE(Shown(&Offer()));
    EXPECT_EQ(pd::saveData().offeredCount, 1);
}

// A lost street retried offers the laser at once, whatever the count, and
// the count starts again from there.
TEST_F(OfferPopupTest, ARetryOffersItAtTheNextStart) {
    LaunchStreet(7);
    EXPECT_EQ(pd::saveData().offeredCount, 1);
    core->retry->Open();
    Seconds(1);
    ASSERT_TRUE(TapButton("retry"));
    Frames(1);
    ASSERT_TRUE(Shown(&Offer()));
    EXPECT_TRUE(Offer().isPre);
    EXPECT_EQ(pd::saveData().offeredCount, 0);
}

// A boss street offers the laser like any other; its introduction goes on
// through the card's close only when a retry held it back (a first try has
// already started it, and runs it once).
TEST_F(OfferPopupTest, ARetriedBossStreetGoesOnThroughTheCardsClose) {
    for (const bool retried : {true, false}) {
        SCOPED_TRACE(retried);
        LaunchStreet(9);
        gv::didRetry = retried;
        pd::saveData().offeredCount = OfferPopup::kStartsBetween;
        core->levelManager->InitLevel(true, false);
        ASSERT_TRUE(Street().isBoss);
        ASSERT_TRUE(Shown(&Offer()));
        EXPECT_EQ(core->home->IsInvoking(&Home::ContinueBoss2), !retried);
        WaitForDecline();
        Seconds(1.5f);  // a first try's introduction has moved on meanwhile
        EXPECT_FALSE(core->home->IsInvoking(&Home::ContinueBoss2));
        ASSERT_TRUE(TapButton("OfferNo"));
        EXPECT_EQ(core->home->IsInvoking(&Home::ContinueBoss2), retried);
        EXPECT_FALSE(core->touchDragger->object().activeSelf());  // the boss fight brings its own aim
    }
}

// Any count a save holds plays: a huge one offers at once and starts again.
// (The record's loader holds a negative one at 0.)
TEST_F(OfferPopupTest, AnySavedCountPlays) {
    for (const int count : {INT_MAX, -5}) {
        SCOPED_TRACE(count);
        SaveData record;
        record.hiddenLevelID = 3;
        record.bombTutorial = 1;
        record.offeredCount = count;
        WriteSave(record);
        Launch(1242, 2688, false);
        Frames(1);
        EXPECT_EQ(Shown(&Offer()), count > 0);
        EXPECT_EQ(pd::saveData().offeredCount, count > 0 ? 0 : 1);
        if (Shown(&Offer())) {
            WaitForDecline();
            ASSERT_TRUE(TapButton("OfferNo"));
        }
        ASSERT_TRUE(ClearStreet(*engine));
    }
}

// The lending cycle. Taken before a street: the laser for that street; at
// its end the offer of three more. Declined: the player's own gun again at
// once and the street's end goes on. Taken: the laser for three more
// streets, after which the offer comes back.
TEST_F(OfferPopupTest, TheLaserIsLentForAStreetThenForThreeMore) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        LaunchStreet(4);
        pd::saveData().currentGun = 3;  // the player's own gun
        pd::saveData().offeredCount = OfferPopup::kStartsBetween;
        NextStreet();
        ASSERT_TRUE(Shown(&Offer()));
        core->GiveReward("offer", true);  // its advert watched
        EXPECT_FALSE(Shown(&Offer()));
        EXPECT_EQ(gv::tempOfferGunID, GunList::kLaser);
        EXPECT_EQ(GunInHand(), GunList::kLaser);
        EXPECT_TRUE(core->touchDragger->object().activeSelf());

        WinStreet();
        ASSERT_TRUE(Shown(&Offer()));
        EXPECT_FALSE(Offer().isPre);
        EXPECT_TRUE(Shown(core->levelComplete.get()));  // the street's end waits for it
        EXPECT_EQ(Sent("Rewarded:offerPost:Suggested:5"), 1);
        if (!keep) {
            WaitForDecline();
            ASSERT_TRUE(TapButton("OfferNo"));
            EXPECT_EQ(gv::tempOfferGunID, -1);
            EXPECT_EQ(GunInHand(), 3);
            Seconds(1);
            EXPECT_TRUE(Shown(core->home.get()));
            continue;
        }
        core->GiveReward("offerPost", true);
        EXPECT_EQ(gv::laserRounds, OfferPopup::kPostRounds);
        EXPECT_EQ(GunInHand(), GunList::kLaser);
        Seconds(1);
        EXPECT_TRUE(Shown(core->home.get()));
        for (int street = 1; street <= OfferPopup::kPostRounds; ++street) {
            SCOPED_TRACE(street);
            NextStreet();
            EXPECT_FALSE(Shown(&Offer()));
            EXPECT_EQ(GunInHand(), GunList::kLaser);
            WinStreet();
            EXPECT_EQ(Shown(&Offer()), street == OfferPopup::kPostRounds);
            Seconds(1);  // home, or the offer still up
        }
        EXPECT_TRUE(Shown(&Offer()));
    }
}

// An advert that cannot be shown pays nothing: the card stays up, and its
// answers still work.
TEST_F(OfferPopupTest, AnAdvertThatDoesNotPayLeavesTheCardUp) {
    LaunchStreet(4);
    AdNetwork::Configure({0, 0, 1});  // no advert fills
    pd::saveData().offeredCount = OfferPopup::kStartsBetween;
    NextStreet();
    Seconds(0.5f);
    ASSERT_TRUE(TapButton("OfferOk"));
    Frames(2);
    EXPECT_TRUE(Shown(core->noRewards.get()));
    ASSERT_TRUE(TapButton("okNoAds"));
    Frames(2);
    EXPECT_TRUE(Shown(&Offer()));
    EXPECT_EQ(gv::tempOfferGunID, -1);
    WaitForDecline();
    EXPECT_TRUE(TapButton("OfferNo"));
    EXPECT_FALSE(Shown(&Offer()));
}

// The elite zombies' notice: on the city screen once the ninth street is
// reached, once per game; its OK comes after a second and hides it.
TEST_F(OfferPopupTest, TheEliteNoticeShowsOncePerGame) {
    LaunchStreet(8);
    core->OpenCity(false, false);
    EXPECT_FALSE(Shown(core->elite.get()));
    core->cityUI->Close();
    pd::saveData().hiddenLevelID = 9;
    core->OpenCity(false, false);
    ASSERT_TRUE(Shown(core->elite.get()));
    EXPECT_FALSE(core->cityUI->tapToPlayTxt->object().activeSelf());
    EXPECT_FALSE(TapButton("eliteOk"));
    Seconds(ElitePopup::kOkDelay + 0.4f);
    ASSERT_TRUE(TapButton("eliteOk"));
    EXPECT_FALSE(Shown(core->elite.get()));
    EXPECT_TRUE(core->cityUI->tapToPlayTxt->object().activeSelf());
    EXPECT_EQ(ReadSave().firstElite, 1);
    core->cityUI->Close();
    core->OpenCity(false, false);
    EXPECT_FALSE(Shown(core->elite.get()));
}

}  // namespace
}  // namespace ravel::game::test
