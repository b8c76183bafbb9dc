// The boss's chest on a street of its own: a stand-in of the fallen boss and
// the chest dropped where the boss's death leaves it, then the chest's screen,
// its advert, its decline and the road's end; and the destination's gift.

#include "game/loot/Treasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EventLog.h"
#include "game/city/CityUI.h"
#include "game/combat/Boss.h"
#include "game/level/LevelDetails.h"
#include "game/level/StreetFixture.h"
#include "game/level/Vehicle.h"
#include "game/loot/GenericGift.h"
#include "game/loot/TreasureUI.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "game/services/AdOverlay.h"
#include "game/services/NoRewardAvailablePopup.h"

namespace ravel::game::test {
namespace {

class TreasureTest : public StreetFixture {
protected:
    // A boss street whose boss has just fallen: the chest drops and its
    // screen opens; the decline button is up 3.5 s later.
    void DropChest(const AdSettings& ads = {1, 0, 1}) {
        LevelRunner& street = LaunchStreet(5);
        AdNetwork::Configure(ads);
        Seconds(1);  // the network starts and loads
        boss = Object::Create("ZombieBoss", &street.object())->AddComponent<Boss>();
        street.zombieBoss = boss;
        street.isBoss = true;
        chest = Treasure::LeaveOnStreet(street);
        ASSERT_TRUE(chest);
        street.PopTreasure();
        Log::Clear();
    }
    TreasureUI& Screen() { return *core->mainUI->treasure; }
    int RoadEnds() const { return Log::Count("--A MILES ARE "); }
    // The rewarded advert runs to its end and is closed, as the player would.
    void WatchAdvert() {
        Frames(2);
        Seconds(1.1f);
        ASSERT_TRUE(AdOverlay::CanClose());
        ASSERT_TRUE(TapButton("adClose"));
        Frames(2);
    }

    Ref<Boss> boss;
    Treasure* chest = nullptr;
};

// The chest lands on the road behind the vehicle, level, in front of the
// camera; it hops straight up from there and comes back down. Its screen
// tells analytics the advert is suggested, once.
TEST_F(TreasureTest, TheChestLandsOnTheRoadAndHopsInPlace) {
    EventLog::Reset();
    DropChest();
    int suggested = 0;
    for (const SdkEvent& e : EventLog::Events())
        suggested += e.kind == "design" && e.name == "Rewarded:bossChest:Suggested:5";
    EXPECT_EQ(suggested, 1);
    Seconds(0.6f);
    Object& o = chest->object();
    ASSERT_EQ(o.parent(), &Street().tractor->object());
    const Transform& street = Street().object().transform();
    const Vec3 at = street.InverseTransformPoint(o.transform().position());
    EXPECT_NEAR(at.y, -5.87f, 0.05f);  // its bottom (0.3 up) just into the road top (-5.51)
    EXPECT_LT(at.x, Vehicle::kTractorPos.x - 6);
    EXPECT_NEAR(at.z, Vehicle::kTractorPos.z, 0.2f);
    const Vec3 up = street.InverseTransformDirection(o.transform().up());
    EXPECT_GT(up.y, 0.999f);
    EXPECT_NEAR(o.transform().lossyScale().x, 1, 1e-4f);  // one chest unit a street unit
    // The first shake: two hops, their highest point straight over the landing.
    Seconds(0.35f);
    Vec3 top = at;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const Vec3 p = street.InverseTransformPoint(o.transform().position());
        if (p.y > top.y) top = p;
        EXPECT_NEAR(p.x, at.x, 0.01f);
    }
    EXPECT_NEAR(top.y - at.y, 0.683f, 0.02f);
    Seconds(0.2f);
    EXPECT_NEAR(street.InverseTransformPoint(o.transform().position()).y, at.y, 0.01f);
}

// The line shows a whole percentage from 35 to 94, with the number and its
// sign (not the words round it) in yellow, in every way a language writes it.
TEST_F(TreasureTest, TheShareBeatenIsAWholePercentFrom35To94) {
    DropChest();
    Seconds(1.6f);
    for (const uint32_t seed : {1u, 2u, 7u, 99u, 1234u, 65535u, 4000000000u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        Screen().ShowButton();
        const int r = Screen().beatPercent;
        EXPECT_GE(r, 35);
        EXPECT_LT(r, 95);
        EXPECT_EQ(Screen().beatLine, "You Beat " + std::to_string(r) + "% of Players!");
        EXPECT_EQ(Screen().percentTxt->text, std::to_string(r) + "%");
        // The runs follow each other on one line, left to right.
        EXPECT_LT(Screen().txt->transform().localPosition().x, Screen().percentTxt->transform().localPosition().x);
        EXPECT_LT(Screen().percentTxt->transform().localPosition().x, Screen().afterTxt->transform().localPosition().x);
    }
    const struct {
        const char* localized;
        const char *before, *percent, *after;
    } lines[] = {
        {"You Beat {number}% of Players!", "You Beat ", "57%", " of Players!"},
        {"Du bist besser als {number}\u00A0% der Spieler!", "Du bist besser als ", "57\u00A0%", " der Spieler!"},
        {"Tu as battu {number}\u202F% des joueurs\u202F!", "Tu as battu ", "57\u202F%", " des joueurs\u202F!"},
        {"你击败了{number}%的玩家！", "你击败了", "57%", "的玩家！"},
        {"{number} players", "", "57", " players"},
        {"no number", "no number", "", ""},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.localized);
        const TreasureUI::Runs runs = TreasureUI::SplitBeatLine(l.localized, 57);
        EXPECT_EQ(runs.before, l.before);
        EXPECT_EQ(runs.percent, l.percent);
        EXPECT_EQ(runs.after, l.after);
    }
}

// Declined, opened, or both, and however often: the road ends once, on the
// city screen, with the boss gone, the screen closed and the next road new.
TEST_F(TreasureTest, EveryWayOutEndsTheRoadOnce) {
    enum class Way { DeclineTwice, OpenThenDecline, Open };
    for (const Way way : {Way::DeclineTwice, Way::OpenThenDecline, Way::Open}) {
        SCOPED_TRACE(static_cast<int>(way));
        DropChest();
        gv::didRetry = true;  // a boss street won on its retry
        LevelDetails::savedLevel = 1;
        Seconds(3.6f);
        ASSERT_TRUE(Screen().noThanksBtn->activeInHierarchy());
        if (way == Way::DeclineTwice) {
            ASSERT_TRUE(TapButton("TreasureNoThanks"));
            Frames(1);
            Street().EndTreasureNo();
        } else {
            ASSERT_TRUE(TapButton("TreasureOpen"));
            WatchAdvert();
            EXPECT_TRUE(chest->opened);
            EXPECT_EQ(RoadEnds(), 0);  // the survivor climbs out first
            if (way == Way::OpenThenDecline) Street().EndTreasureNo();
        }
        Seconds(3.5f);
        EXPECT_EQ(RoadEnds(), 1);
        EXPECT_FALSE(boss);
        EXPECT_FALSE(Screen().object().activeSelf());
        EXPECT_FALSE(Street().IsInvoking("ShakeTreasure"));
        EXPECT_FALSE(gv::didRetry);
        EXPECT_EQ(LevelDetails::savedLevel, 0);
        EXPECT_FALSE(Street().isFiring);
        // A late payment changes nothing.
        const int saved = pd::saveData().savedCount;
        chest->opened = false;
        core->GiveReward("bossChest", true);
        EXPECT_EQ(pd::saveData().savedCount, saved);
        Seconds(3.5f);
        EXPECT_EQ(RoadEnds(), 1);
    }
}

// An advert that cannot be shown (no fill, or a failed display) pays nothing:
// the chest stays shut and the screen goes on offering it.
TEST_F(TreasureTest, AnAdvertThatDoesNotPayLeavesTheChestOffered) {
    for (const AdSettings ads : {AdSettings{0, 0, 1}, AdSettings{1, 1, 1}}) {
        SCOPED_TRACE(ads.fill);
        DropChest(ads);
        Seconds(3.6f);
        const int waiting = pd::saveData().safeHousePeoplePre.Count();
        ASSERT_TRUE(TapButton("TreasureOpen"));
        Seconds(1);
        if (core->noRewards->isOpen()) EXPECT_TRUE(TapButton("okNoAds"));
        Frames(2);
        EXPECT_FALSE(chest->opened);
        EXPECT_FALSE(chest->runner->object().activeSelf());
        EXPECT_EQ(pd::saveData().safeHousePeoplePre.Count(), waiting);
        EXPECT_TRUE(Screen().openBtn->activeInHierarchy());
        EXPECT_TRUE(Screen().noThanksBtn->activeInHierarchy());
        EXPECT_TRUE(Street().IsInvoking("ShakeTreasure"));
        EXPECT_EQ(RoadEnds(), 0);
    }
}

// The opened chest's survivor joins the safe house's waiting lists with
// their look, at the same place in each list, and the record on disk says so;
// lists an edited save left ragged are lined up on the newcomer.
TEST_F(TreasureTest, TheSurvivorOutOfTheChestWaitsForTheSafeHouse) {
    const struct {
        const char* what;
        int waiting, hairs, hats;  // entries before: the people, the hair and hat lists; the others as the people
    } cases[] = {
        {"one already waiting", 1, 1, 1},
        {"ragged lists", 2, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DropChest();
        SaveData& sd = pd::saveData();
        for (int i = 0; i < c.waiting; ++i) {
            sd.safeHousePeoplePre.Add("RunningDog");
            sd.safeHousePeoplePreDress.Add(-1);
            sd.safeHousePeoplePreShirt.Add(-1);
            sd.safeHousePeoplePrePants.Add(-1);
        }
        for (int i = 0; i < c.hairs; ++i) sd.safeHousePeoplePreHair.Add(-1);
        for (int i = 0; i < c.hats; ++i) sd.safeHousePeoplePreHat.Add(-1);
        const int saved = sd.savedCount;
        Seconds(1.6f);
        core->GiveReward("bossChest", true);
        EXPECT_TRUE(chest->runner->object().activeSelf());
        Seconds(0.6f);
        const RunningMan& man = *chest->runner;
        EXPECT_NEAR(man.transform().localPosition().y, Treasure::kRunnerOut, 1e-3f);
        EXPECT_NEAR(chest->treasureCap->transform().localEulerAngles().z, Treasure::kCapOpen.z, 0.1f);
        EXPECT_GE(man.head->randomHair, 0);
        const SaveData stored = ReadSave();
        for (const SaveData* r : {static_cast<const SaveData*>(&sd), &stored}) {
            const int at = c.waiting;
            EXPECT_EQ(r->savedCount, saved + 1);
            ASSERT_EQ(r->safeHousePeoplePre.Count(), at + 1);
            EXPECT_EQ(r->safeHousePeoplePre.Get(at), "RunningMan");
            EXPECT_EQ(r->safeHousePeoplePreHair.Get(at, -9), man.head->randomHair);
            EXPECT_EQ(r->safeHousePeoplePreDress.Get(at, -9), man.randomDress);
            EXPECT_EQ(r->safeHousePeoplePreShirt.Get(at, -9), man.randomShirt);
            EXPECT_EQ(r->safeHousePeoplePrePants.Get(at, -9), man.randomPants);
            EXPECT_EQ(r->safeHousePeoplePreHat.Get(at, -9), man.randomHat);
        }
        EXPECT_EQ(gv::savedHairID, -1);  // the next street's survivor chooses their own look
    }
}

// The destination's gift moves the road on as it opens, before it is
// collected; "giftOk" pays once and the city screen counts its miles again.
TEST_F(TreasureTest, TheDestinationGiftCountsTheRoadAsItOpens) {
    LaunchStreet(5);
    SaveData& sd = pd::saveData();
    sd.milesLeft = 3;
    sd.roadsFinished = 4;
    const int64_t gold = sd.gold;
    GenericGift& gift = *core->genericGift;
    gift.Open(500, "destinationReached", 1);
    EXPECT_EQ(sd.milesLeft, 1250);
    EXPECT_EQ(sd.roadsFinished, 5);
    EXPECT_EQ(ReadSave().roadsFinished, 5);
    EXPECT_EQ(gift.titleTxt->text, "DESTINATION REACHED!");
    EXPECT_EQ(gift.rewardAmtTxt->text, "$500");
    EXPECT_EQ(sd.gold, gold);
    Seconds(2);
    Log::Clear();
    ASSERT_TRUE(TapButton("giftOk"));
    Frames(1);
    gift.Collect();  // a second tap on the way out
    EXPECT_FALSE(gift.IsOpen());
    EXPECT_EQ(sd.gold, gold + 500);
    EXPECT_EQ(sd.milesLeft, 1250);
    EXPECT_EQ(sd.roadsFinished, 5);
    EXPECT_EQ(Log::Count("RESET MILES TRIGGERED"), 1);
}

}  // namespace
}  // namespace ravel::game::test
