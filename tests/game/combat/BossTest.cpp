#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/city/CityUI.h"
#include "game/combat/Boss.h"
#include "game/combat/BossMeter.h"
#include "game/combat/Bullet.h"
#include "game/combat/Gun.h"
#include "game/combat/TossedZombie.h"
#include "game/controller/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/BoxHitter.h"
#include "game/level/LevelDetails.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/Retry.h"

namespace ravel::game::test {
namespace {

// A boss street as the game builds it (the road's last street, the boss
// walking on after the home screen's camera moves), the fight begun.
class BossTest : public StreetFixture {
protected:
    Boss& StartBoss(int hiddenLevelID, int bossModelLoc = 0, int32_t counters = 0) {
        SaveData record;
        record.hiddenLevelID = hiddenLevelID;
        record.currentStreet = record.cityProgress = record.totalStreetCount = counters;
        record.savedCount = record.killedCount = counters;
        record.bombTutorial = 1;
        record.bossCounter = 3;
        record.bossModelLoc = bossModelLoc;
        WriteSave(record);
        Launch(1242, 2688, false);
        Frames(1);
        if (core->tutorialManager) core->tutorialManager->CloseTutorial();
        gv::isBoss = 1;
        core->levelManager->InitLevel(true, false);
        street = core->levelRunner.get();
        EXPECT_TRUE(street && street->zombieBoss);
        Seconds(3 + 1 + 1.5f + 0.05f);  // ContinueBoss2, then the fight, then its sequence
        return *street->zombieBoss;
    }
    // A hit through a hit box of the boss or the thrown zombie, as an aimed shot delivers it.
    static void Shoot(const Object& owner, bool head = false) {
        for (BoxHitter* box : owner.GetComponentsInChildren<BoxHitter>())
            if (box->isHead == head) return box->TriggerHit(0, 0, 0);
        ADD_FAILURE() << "no hit box";
    }
    // The thrown zombie once its target shows.
    TossedZombie* InFlight(Boss& boss) {
        for (int i = 0; i < 300; ++i) {
            TossedZombie* z = boss.handZombie ? boss.handZombie->GetComponent<TossedZombie>() : nullptr;
            if (z && z->tossTarget && z->tossTarget->activeSelf()) return z;
            Frames(1);
        }
        return nullptr;
    }
    float MeterFill() const { return core->mainUI->bossMeter->fill->fillAmount; }
    LevelRunner* street = nullptr;
};

// Thirty hits, one point each whatever the gun: the meter reads 29/30 after
// the first, the thirtieth starts the finishing shot. Its bullet reaches the
// boss, which shouts "F" and six "U", blows apart and pays out as a street:
// the counters advance, three saved, the boss counter back to 0, the retry
// and the cached definition forgotten, the finger's fire stopped; the road
// ends on the city screen. Nothing is called that is not there.
TEST_F(BossTest, ThirtyHitsAndTheFinishingShotEndTheRoad) {
    Boss& boss = StartBoss(12);
    const SaveData before = pd::saveData();
    EXPECT_TRUE(core->mainUI->bossMeter->object().activeInHierarchy());
    Shoot(*boss.geom, true);  // a head hit counts one too
    EXPECT_EQ(boss.health, 29);
    EXPECT_FLOAT_EQ(MeterFill(), 29.0f / 30);
    for (int i = 0; i < 28; ++i) Shoot(*boss.geom);
    EXPECT_FALSE(boss.isDestroyed);
    EXPECT_FALSE(street->gun->camBullet);
    gv::didRetry = true;
    street->isFiring = true;
    Shoot(*boss.geom);
    EXPECT_TRUE(boss.isDestroyed);
    ASSERT_TRUE(street->gun->camBullet);
    EXPECT_FLOAT_EQ(Time::timeScale, Gun::kFinishingTimeScale);
    EXPECT_FALSE(core->mainUI->bossMeter->object().activeInHierarchy());
    EXPECT_FALSE(street->isFiring);
    Shoot(*boss.geom);  // after the finishing shot starts, hits count no more
    EXPECT_EQ(boss.health, 0);

    // The face at 0.3 s, the shout complete 0.12 s later (game time, in slow
    // motion), and the bullet in the boss's head within the second.
    const double fired = Time::time;
    while (Time::time < fired + 0.3 + 0.13) Frames(1);
    EXPECT_TRUE(boss.googlyEyes->activeInHierarchy());
    EXPECT_FALSE(boss.regularEyes->activeInHierarchy());
    EXPECT_TRUE(boss.bossSpeech->activeInHierarchy());
    EXPECT_EQ(boss.bossTxt->text, "FUUUUUU");
    for (int i = 0; i < 600 && pd::saveData().hiddenLevelID == before.hiddenLevelID; ++i) Frames(1);
    EXPECT_LT(Time::time, fired + Gun::kBossDestroyDelay);  // the bullet itself, not the street's fallback
    const SaveData& after = pd::saveData();
    EXPECT_EQ(after.hiddenLevelID, before.hiddenLevelID + 1);
    EXPECT_EQ(after.currentStreet, before.currentStreet + 1);
    EXPECT_EQ(after.cityProgress, before.cityProgress + 1);
    EXPECT_EQ(after.totalStreetCount, before.totalStreetCount + 1);
    EXPECT_EQ(after.savedCount, before.savedCount + 3);
    EXPECT_EQ(after.bossCounter, 0);
    EXPECT_EQ(after.bossModelLoc, 1);
    EXPECT_FALSE(gv::didRetry);
    EXPECT_EQ(LevelDetails::savedLevel, 0);
    EXPECT_EQ(Log::Count("FINISH TOSS EXPLODE"), 1);  // the boss exploded once
    Seconds(3.5f + 1.5f + 2 + 0.2f);                  // the chest drops, its offer, then the decline
    ASSERT_TRUE(TapButton("TreasureNoThanks"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(core->cityUI.get()));
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Log::Contains("no such method"));
    EXPECT_FALSE(Log::Contains("error:"));
}

// A finishing bullet lost on its way (a crowd zombie took it) leaves the
// street to hit the boss a second of game time after the shot.
TEST_F(BossTest, AFinishingBulletLostOnItsWayStillEndsTheBoss) {
    Boss& boss = StartBoss(12);
    for (int i = 0; i < boss.healthMax; ++i) Shoot(*boss.geom);
    ASSERT_TRUE(street->gun->camBullet);
    street->gun->camBullet->DelayedDestroy();  // gone, the camera rig set free first
    const double fired = Time::time;
    const int level = pd::saveData().hiddenLevelID;
    for (int i = 0; i < 600 && pd::saveData().hiddenLevelID == level; ++i) Frames(1);
    EXPECT_EQ(pd::saveData().hiddenLevelID, level + 1);
    EXPECT_GE(Time::time, fired + Gun::kBossDestroyDelay - 0.02);
    EXPECT_EQ(core->cameraMover->parent(), core->object().parent());
}

// A save whose counters stand at their largest: the boss's payout holds them there.
TEST_F(BossTest, APayoutAtTheCountersLargestHoldsThem) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Boss& boss = StartBoss(kMax, 0, kMax);
    for (int i = 0; i < boss.healthMax; ++i) Shoot(*boss.geom);
    for (int i = 0; i < 600 && pd::saveData().bossCounter != 0; ++i) Frames(1);  // the payout
    const SaveData& after = pd::saveData();
    for (int32_t value : {after.hiddenLevelID, after.currentStreet, after.cityProgress, after.totalStreetCount,
                          after.savedCount, after.killedCount})
        EXPECT_EQ(value, kMax);
    EXPECT_EQ(after.bossCounter, 0);
    EXPECT_EQ(ReadSave().savedCount, kMax);  // and saved so
}

// Early roads have the simple model, which walks (3 units a game second, so
// not at all while the game is paused) and never throws; from hiddenLevelID
// 10 the saved model.
TEST_F(BossTest, TheModelFollowsTheRoad) {
    const struct {
        int hiddenLevelID, saved;
        bool among;
        int model;
    } cases[] = {{10, 0, false, 0}, {10, 2, false, 2}, {9, 1, true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hiddenLevelID * 100 + c.saved);
        Boss& boss = StartBoss(c.hiddenLevelID, c.saved);
        EXPECT_EQ(boss.isAmong, c.among);
        EXPECT_EQ(boss.amongRoot->activeSelf(), c.among);
        EXPECT_EQ(boss.variationContainer->activeSelf(), !c.among);
        ASSERT_EQ(boss.bossVariations.size(), 3u);
        const Object* model = c.among ? boss.amongGeom.get() : boss.bossVariations[c.model].get();
        EXPECT_EQ(boss.geom.get(), model);
        for (size_t i = 0; i < boss.bossVariations.size(); ++i)
            EXPECT_EQ(boss.bossVariations[i]->activeInHierarchy(), static_cast<int>(i) == c.model);
        EXPECT_TRUE(boss.regularEyes->activeInHierarchy());
        EXPECT_FALSE(boss.googlyEyes->activeInHierarchy());
        Seconds(2);
        EXPECT_EQ(static_cast<bool>(boss.handZombie), !c.among);  // the simple one never throws
        EXPECT_EQ(boss.isTossing, !c.among);                      // and walks on, 3 units a second
        if (c.among) {
            EXPECT_NEAR(boss.transform().localPosition().x, -45.5f + 3 * 2.05f, 0.1f);
        }
    }
    // Under a full-screen advert the game stands still, and so does the walking boss.
    Boss& boss = *street->zombieBoss;  // the simple one, walking
    ASSERT_TRUE(boss.isAmong && boss.canMove);
    const float x = boss.transform().localPosition().x;
    Time::paused = true;
    Seconds(1);
    EXPECT_FLOAT_EQ(boss.transform().localPosition().x, x);
    Time::paused = false;
}

// Four bosses in a row show the models 0, 1, 2 and 0; a saved value outside
// the models (a hand-edited save) plays the first and goes on from there.
TEST_F(BossTest, TheModelsTakeTurns) {
    StartBoss(10);
    for (const int start : {0, -5, 99}) {
        SCOPED_TRACE(start);
        pd::saveData().bossModelLoc = start;
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i) {
            Boss* boss = Templates::Instantiate<Boss>("ZombieBoss", &street->object());
            ASSERT_TRUE(boss);
            boss->InitMe(true);
            for (size_t m = 0; m < boss->bossVariations.size(); ++m)
                if (boss->geom == boss->bossVariations[m]) shown.push_back(static_cast<int>(m));
            boss->HitMe({}, false, true);  // the finishing hit
            boss->HitMe({}, false, true);  // a second box touched in the same step: nothing more
            Destroy(&boss->object());
        }
        EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
        EXPECT_EQ(pd::saveData().bossModelLoc, 1);
    }
}

// A thrown zombie hit four times flies on; the fifth hit brings it down, and
// the boss throws again 4 s later.
TEST_F(BossTest, AThrownZombieTakesFiveHits) {
    Boss& boss = StartBoss(10);
    TossedZombie* z = InFlight(boss);
    ASSERT_TRUE(z);
    EXPECT_TRUE(boss.isTossing);
    const Ref<Object> thrown = &z->object();
    for (int i = 0; i < 4; ++i) Shoot(z->object(), i % 2 == 0);
    EXPECT_FALSE(z->isDestroyed);
    Shoot(z->object());
    Frames(1);
    EXPECT_FALSE(thrown);
    EXPECT_FALSE(boss.isTossing);
    EXPECT_FALSE(boss.IsInvoking(&Boss::FinishTossFail));
    EXPECT_TRUE(boss.IsInvoking(&Boss::ThrowZombie));
    Seconds(4.1f);
    EXPECT_TRUE(boss.handZombie);
    EXPECT_FALSE(street->carDestroyed);
}

// The boss killed while a zombie is in the air: the zombie goes, no throw
// comes after it, and its failed catch never wrecks the vehicle.
TEST_F(BossTest, KillingTheBossMidThrowEndsTheThrow) {
    Boss& boss = StartBoss(10);
    TossedZombie* z = InFlight(boss);
    ASSERT_TRUE(z);
    const Ref<Object> thrown = &z->object();
    for (int i = 0; i < boss.healthMax; ++i) Shoot(*boss.geom);
    Frames(1);
    EXPECT_FALSE(thrown);
    EXPECT_FALSE(boss.IsInvoking(&Boss::ThrowZombie));
    EXPECT_FALSE(boss.IsInvoking(&Boss::FinishTossFail));
    Seconds(6);
    EXPECT_FALSE(street->carDestroyed);
    EXPECT_FALSE(Log::Contains("FINISH TOSS FAIL"));
}

// The vehicle is wrecked when a thrown zombie is not shot down in time, or
// when the boss walks up to it; behind the retry screen the boss is hidden
// with its meter and thrown zombie, and nothing of it runs on.
TEST_F(BossTest, AWreckStopsTheBoss) {
    for (const bool walkedUp : {false, true}) {
        SCOPED_TRACE(walkedUp);
        Boss& boss = StartBoss(10);
        if (walkedUp) {
            Vec3 at = boss.transform().localPosition();
            at.x = Boss::kCatchX - 0.01f;
            boss.transform().SetLocalPosition(at);
            boss.isTossing = false;
            Frames(2);
            EXPECT_TRUE(boss.caughtPlayer);
            Seconds(0.75f);
        } else {
            ASSERT_TRUE(InFlight(boss));
            Seconds(5.4f);
            EXPECT_TRUE(Log::Contains("FINISH TOSS FAIL"));
        }
        EXPECT_TRUE(street->carDestroyed);
        EXPECT_FALSE(boss.object().activeSelf());
        EXPECT_FALSE(boss.IsInvoking());
        EXPECT_FALSE(core->mainUI->bossMeter->object().activeInHierarchy());
        if (boss.handZombie) {
            EXPECT_FALSE(boss.handZombie->activeSelf());
        }
        const int throws = Log::Count("FINISH TOSS");
        Seconds(6);
        EXPECT_TRUE(Shown(core->retry.get()));
        EXPECT_EQ(Log::Count("FINISH TOSS"), throws);
        EXPECT_EQ(Log::Count("FailBossCatch_"), walkedUp ? 0 : 1);
    }
}

// A retried boss street is built as a boss street but waits, its money hidden,
// until the offer before it closes and home goes on with the boss: then one
// boss walks on and fights as before.
TEST_F(BossTest, ARetriedBossStreetWaitsForTheOffer) {
    Boss& first = StartBoss(10);
    first.transform().SetLocalPosition({Boss::kCatchX, first.transform().localPosition().y, 0});
    first.isTossing = false;
    Seconds(0.8f);
    ASSERT_TRUE(street->carDestroyed);
    Seconds(1.5f + 1);  // the retry screen, its buttons popped in
    ASSERT_TRUE(TapButton("retry"));
    LevelRunner& again = *core->levelRunner;
    ASSERT_NE(&again, street);
    EXPECT_TRUE(again.isBoss);
    EXPECT_TRUE(gv::didRetry);
    Seconds(4);
    EXPECT_FALSE(again.zombieBoss);
    core->home->ContinueBoss();  // as the offer's close does
    ASSERT_TRUE(again.zombieBoss);
    Seconds(3 + 1 + 1.5f + 0.7f);
    EXPECT_TRUE(again.zombieBoss->handZombie);
    EXPECT_EQ(again.object().GetComponentsInChildren<Boss>().size(), 1u);
}

// From a save three stops in, the road's last street and its boss are played
// through with pointer events alone, by the built-in player, to the city screen.
TEST_F(BossTest, ABossRoadPlaysThroughToTheCity) {
    SaveData record;
    record.hiddenLevelID = 12;
    record.bombTutorial = 1;
    record.bossCounter = 3;
    WriteSave(record);
    Launch();
    gv::streetProgress = 1;  // the road's last street
    std::vector<std::string> lines;
    AutoPlayer player(*engine, 1, [&](const std::string& l) { lines.push_back(l); });
    bool city = false;
    for (int i = 0; i < 60 * 240 && !city; ++i) {
        player.Step();
        Frames(1);
        city = pd::saveData().hiddenLevelID == 14 && Shown(core->cityUI.get());
    }
    ASSERT_TRUE(city) << player.OpenScreen();
    EXPECT_EQ(pd::saveData().bossCounter, 0);
    EXPECT_TRUE(Log::Contains("BOSS HIT: 0"));
    EXPECT_FALSE(Log::Contains("no such method"));
}

}  // namespace
}  // namespace ravel::game::test
