// The running street through a launched headless game: the fire rhythm, the
// runner's health, kills and the grenade, and the ways a street ends, on to
// the next street through the buttons of the screens that follow.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/combat/Boss.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/core/ShellFixture.h"
#include "game/effects/TutorialManager.h"
#include "game/level/ClearStreet.h"
#include "game/level/LevelDetails.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieTypes.h"
#include "game/loot/GunShopGame.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game::test {
namespace {

class StreetEndTest : public StreetFixture {
protected:
    static std::vector<Zombie*> Standing(const LevelRunner& street) {
        std::vector<Zombie*> out;
        for (const Ref<Zombie>& z : street.zombies)
            if (z && !z->isDestroyed) out.push_back(z.get());
        return out;
    }
    void ClearStreet() { ASSERT_TRUE(test::ClearStreet(*engine)); }
    // A zombie of the street's kind standing at local x, listed and counted.
    Zombie* Place(float x) {
        LevelRunner& s = Street();
        auto* z = Templates::Instantiate<Zombie>("Zombie_basic", s.zombieHolder.get());
        z->object().SetActive(true);
        z->InitMe(ZombieTypes::zombies[ZombieTypes::kBasic]);
        z->transform().SetLocalPosition({x, LevelRunner::kZombieY, 0});
        s.zombies.emplace_back(z);
        s.aliveZombies += 1;
        return z;
    }
};

// Holding the finger fires every 7 - fireRate steps of the gun; nothing while
// the finger is up or the aim line is blocked.
TEST_F(StreetEndTest, TheFireRhythmFollowsTheGun) {
    LevelRunner& street = LaunchStreet(1);
    const struct {
        float gunRate;
        bool firing, canTarget;
        std::vector<int> shotSteps;  // of the first 15
    } cases[] = {
        {6, true, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {0, true, true, {1, 8, 15}},
        {3.2f, true, true, {1, 5, 9, 13}},
        {6, false, true, {}},
        {6, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gunRate);
        street.gun->fireRate = c.gunRate;
        street.isFiring = c.firing;
        street.canTarget = c.canTarget;
        street.fireRate = 0;
        gv::bulletCount = 100;  // no reload within the steps watched
        std::vector<int> shots;
        for (int step = 1; step <= 15; ++step) {
            const float due = std::max(street.fireRate - 1, 0.0f);
            street.FixedUpdate();
            if (street.fireRate > due) shots.push_back(step);  // a shot winds the rhythm up again
        }
        EXPECT_EQ(shots, c.shotSteps);
    }
}

// The street's survivor running into the gun's aim line holds the fire and
// shows the block symbol until they are out of it again.
TEST_F(StreetEndTest, TheSurvivorInTheLineOfFireHoldsIt) {
    LevelRunner& street = LaunchStreet(1, "RunningMan");
    ASSERT_TRUE(street.runningMan);
    Object& man = street.runningMan->object();
    Gun& gun = *street.gun;
    const Vec3 away = man.transform().position();
    Frames(2);
    ASSERT_TRUE(street.canTarget);
    man.transform().SetPosition(gun.gunLine->transform().position());
    Frames(2);
    EXPECT_FALSE(street.canTarget);
    EXPECT_TRUE(gun.blockSymbol->activeInHierarchy());
    man.transform().SetPosition(away);
    Frames(2);
    EXPECT_TRUE(street.canTarget);
    EXPECT_FALSE(gun.blockSymbol->activeInHierarchy());
}

// A survivor loses one unit a step while a zombie is at it and never
// recovers; the vehicle recovers one a step and loses two under attack.
TEST_F(StreetEndTest, TheRunnersHealthUnderAttackAndAfter) {
    const struct {
        const char* survivor;
        int afterAttack, afterRest;  // deathCounter after 100 steps hit, then 50 at rest
    } cases[] = {{"RunningMan", 650, 650}, {"", 649, 699}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.survivor);
        LevelRunner& street = LaunchStreet(1, c.survivor);
        ASSERT_EQ(street.HasSurvivor(), *c.survivor != 0);
        for (int i = 0; i < 100; ++i) {
            street.isHitting = true;  // as the zombie at the runner sets it each step
            street.FixedUpdate();
        }
        EXPECT_EQ(street.deathCounter, c.afterAttack);
        street.isHitting = false;  // a kill
        for (int i = 0; i < 50; ++i) street.FixedUpdate();
        EXPECT_EQ(street.deathCounter, c.afterRest);
    }
}

// Without a survivor one zombie's contact wears the vehicle down by one a
// step: the zombie wrecks it on the 750th step of contact.
TEST_F(StreetEndTest, TheVehicleStandsSevenHundredFiftyStepsOfOneZombie) {
    LevelRunner& street = LaunchStreet(6);
    street.ClearZombies();
    Zombie* z = Place(Zombie::kRunnerZone + 0.1f);
    int steps = 0;
    while (!street.carDestroyed && steps < 1000) {
        street.FixedUpdate();
        z->FixedUpdate();
        ++steps;
    }
    EXPECT_EQ(steps, 750);
}

// The grenade kills every zombie in front of x -29 and spares one exactly there.
TEST_F(StreetEndTest, TheGrenadeReachesToMinusTwentyNine) {
    LevelRunner& street = LaunchStreet(1);
    street.ClearZombies();
    street.aliveZombies = 10;  // more to kill: the blast does not clear the street
    const Ref<Zombie> inFront = Place(-28.99f);
    const Ref<Zombie> at = Place(-29);
    const Ref<Zombie> behind = Place(-40);
    const int gold = pd::saveData().gold;
    EXPECT_EQ(street.GrenadeExploded(), 1);
    EXPECT_FALSE(inFront);  // gone at once
    EXPECT_FALSE(at->isDestroyed);
    EXPECT_FALSE(behind->isDestroyed);
    EXPECT_EQ(pd::saveData().gold, gold + 1);
    EXPECT_EQ(street.aliveZombies, 12);
}

// The last zombie down does not end the street while the truck is on it, nor
// while reinforcement groups are left (the first street sends its next a
// second later).
TEST_F(StreetEndTest, TheLastKillWithMoreToComeDoesNotClear) {
    LevelRunner& truckStreet = LaunchStreet(1);
    truckStreet.SendVehicleZombies();
    truckStreet.aliveZombies = 1;  // as if the kill below were the last
    Standing(truckStreet).front()->ExplodeMe();
    EXPECT_EQ(truckStreet.aliveZombies, 0);
    EXPECT_EQ(truckStreet.rescueState, 0);
    EXPECT_EQ(Standing(truckStreet).size(), 14u);

    LevelRunner& first = LaunchStreet(0);
    ASSERT_EQ(Standing(first).size(), 1u);
    Standing(first).front()->ExplodeMe();
    EXPECT_EQ(first.rescueState, 0);
    Seconds(1.05f);
    EXPECT_EQ(first.aliveZombies, 3);
}

// A cleared street: the runner whole, the aim and gun put away, kills no
// longer counted, and (without a survivor) the level-complete screen 1.5 s later.
TEST_F(StreetEndTest, TheClearSequence) {
    LevelRunner& street = LaunchStreet(1);
    street.deathCounter = 10;
    street.isFiring = true;
    ClearStreet();
    EXPECT_EQ(street.deathCounter, street.deathCounterMax);
    EXPECT_FALSE(street.isFiring);
    EXPECT_FALSE(street.target->activeSelf());
    EXPECT_FALSE(core->touchDragger->object().activeSelf());
    EXPECT_FALSE(core->mainUI->money->object().activeSelf());
    const int kills = pd::saveData().killedCount;
    street.TargetDestroyed();
    EXPECT_EQ(pd::saveData().killedCount, kills);
    EXPECT_FALSE(Shown(core->levelComplete.get()));
    Seconds(1.6f);
    EXPECT_TRUE(Shown(core->levelComplete.get()));
}

// A caught survivor or a wrecked vehicle: the retry screen after 1.5 s, whose
// button builds the same street again; a last kill meanwhile does not clear it.
TEST_F(StreetEndTest, CaughtOrWreckedThenRetry) {
    for (const char* survivor : {"RunningMan", ""}) {
        SCOPED_TRACE(survivor);
        LevelRunner& street = LaunchStreet(6, survivor);
        street.ClearZombies();
        Zombie* z = Place(Zombie::kRunnerZone + 0.1f);
        street.deathCounter = 0;
        Seconds(0.1f);
        EXPECT_EQ(street.caughtPlayer, *survivor != 0);
        EXPECT_EQ(street.carDestroyed, *survivor == 0);
        if (street.caughtPlayer) z->ExplodeMe();  // the last zombie, after the catch
        EXPECT_EQ(street.rescueState, 0);
        Seconds(1.6f);
        ASSERT_TRUE(Shown(core->retry.get()));
        Seconds(0.9f);  // its buttons pop in
        ASSERT_TRUE(TapButton("retry"));
        EXPECT_FALSE(Shown(core->retry.get()));
        ASSERT_TRUE(core->levelRunner);
        EXPECT_NE(core->levelRunner.get(), &street);
        EXPECT_TRUE(gv::didRetry);
        EXPECT_FALSE(Standing(Street()).empty());
        EXPECT_EQ(pd::saveData().hiddenLevelID, 6);
    }
}

// A reload or a throw hides the aim line and its marker for two seconds. A
// street whose fight ends inside them (cleared, the survivor caught, the
// vehicle wrecked) keeps them hidden: through the grab and the screens after.
TEST_F(StreetEndTest, TheAimStaysAwayOnceTheFightIsOver) {
    enum class End { Cleared, Caught, Wrecked };
    const struct {
        bool reload;  // else a grenade throw
        End end;
    } cases[] = {
        {true, End::Cleared},
        {false, End::Cleared},
        {false, End::Caught},
        {false, End::Wrecked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reload << " " << static_cast<int>(c.end));
        LevelRunner& street = LaunchStreet(6, c.end == End::Caught ? "RunningMan" : "");
        street.ClearZombies();
        street.aliveZombies = 0;
        street.sendMoreCounter = 0;
        street.hasSentExtras = true;  // this one zombie is the last
        Zombie* z = Place(c.end == End::Cleared ? -32.0f : Zombie::kRunnerZone + 0.1f);
        Gun& gun = *street.gun;
        if (c.reload) {
            gv::bulletCount = 1;
            gun.Fire(false);
            ASSERT_TRUE(Shown(core->mainUI->reloader.get()));
        } else {
            street.grenadeExplode->MaxBomb();
            ASSERT_TRUE(TapButton("throwBomb"));
        }
        Frames(2);
        ASSERT_FALSE(gun.gunLine->activeSelf());
        if (c.end == End::Cleared) z->ExplodeMe();
        else street.deathCounter = 0;
        Seconds(3);  // the blast's slow-motion dip takes some of it
        EXPECT_EQ(street.rescueState == 1, c.end == End::Cleared);
        EXPECT_FALSE(street.target->activeSelf());
        EXPECT_FALSE(gun.gunLine->activeSelf());
        EXPECT_FALSE(gun.gunTarget->activeSelf());
    }
}

// A caught survivor or a wrecked vehicle ends the fight: the group on its way
// and the truck come no further, and a kill after it sends nothing; behind the
// retry screen the street stands empty.
TEST_F(StreetEndTest, ALostStreetSendsNothingMore) {
    for (const char* survivor : {"RunningMan", ""}) {
        SCOPED_TRACE(survivor);
        LevelRunner& street = LaunchStreet(6, survivor);
        street.ClearZombies();
        street.aliveZombies = 0;
        street.sendMoreCounter = 2;
        street.SendMoreMain();        // eight, 0.3 s apart
        street.SendVehicleZombies();  // far down the road
        ZombieCar* truck = street.zombieCar.get();
        ASSERT_TRUE(truck);
        Place(Zombie::kRunnerZone + 0.1f);
        street.deathCounter = 0;
        Seconds(0.1f);
        ASSERT_TRUE(street.caughtPlayer || street.carDestroyed);
        const float truckX = truck->transform().localPosition().x;
        Seconds(1);
        if (street.zombieCar) EXPECT_FLOAT_EQ(street.zombieCar->transform().localPosition().x, truckX);
        Seconds(4);
        ASSERT_TRUE(Shown(core->retry.get()));
        EXPECT_FALSE(street.zombieCar);
        street.aliveZombies = 1;
        street.TargetDestroyed();  // the last one to kill, the truck gone
        EXPECT_EQ(street.sendMoreCounter, 1);
        Seconds(3);
        EXPECT_TRUE(street.zombieHolder->GetComponentsInChildren<Zombie>().empty());
    }
}

// A street lost while the grenade's hint waits for the throw ends the hint
// with it: full speed behind the retry screen, and neither the pointer nor its
// words carried on to the next street; the retry screen hides the button.
TEST_F(StreetEndTest, ALostStreetEndsTheGrenadeHint) {
    for (const char* survivor : {"RunningMan", ""}) {
        SCOPED_TRACE(survivor);
        LevelRunner& street = LaunchStreet(6, survivor);
        street.ClearZombies();
        street.aliveZombies = 0;
        pd::saveData().bombTutorial = 0;
        Place(Zombie::kRunnerZone + 0.1f);
        Frames(2);
        Grenade& grenade = *street.grenadeExplode;
        ASSERT_TRUE(grenade.bombTutorial->object().activeSelf());
        ASSERT_FLOAT_EQ(Time::timeScale, Grenade::kTutorialTimeScale);
        street.deathCounter = 0;
        Frames(3);
        ASSERT_TRUE(street.isLost);
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
        EXPECT_FALSE(grenade.bombTutorial->object().activeSelf());
        EXPECT_FALSE(core->tutorialManager->TutorialBomb->activeInHierarchy());
        Seconds(1.7f);
        ASSERT_TRUE(Shown(core->retry.get()));
        EXPECT_FALSE(core->bombButton->activeSelf());
    }
}

// A lost street skipped for an advert ends as won, without its ammunition
// meter, and stays won: neither a truck still down the road nor a group on its
// way wrecks the vehicle again and opens the retry screen over the screens that
// follow, on the next street's count.
TEST_F(StreetEndTest, ASkippedStreetIsNotLostAgain) {
    const struct {
        const char* survivor;  // caught; none: the vehicle is wrecked
        bool truck;            // on its way; else a wave
    } cases[] = {{"", true}, {"", false}, {"RunningMan", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.survivor << " " << c.truck);
        LevelRunner& street = LaunchStreet(6, c.survivor);
        street.ClearZombies();
        street.aliveZombies = 0;
        if (c.truck) street.SendVehicleZombies();
        else street.SendWave();
        Place(Zombie::kRunnerZone + 0.1f);
        street.deathCounter = 0;
        Seconds(1.7f);
        ASSERT_TRUE(street.isLost);
        ASSERT_TRUE(Shown(core->retry.get()));
        Log::Clear();
        core->retry->Skipped();
        EXPECT_FALSE(Shown(core->mainUI->bullets.get()));
        for (int i = 0; i < 15 * 60 && core->levelRunner.get() == &street; ++i) {
            Frames(1);
            ASSERT_FALSE(Shown(core->retry.get()) || core->retry->IsInvoking("Open")) << "after " << i << " frames";
        }
        EXPECT_FALSE(street.carDestroyed);
        for (const Log::Line& l : Log::Lines()) EXPECT_EQ(l.text.find("LEVEL FAIL"), std::string::npos) << l.text;
    }
}

// Street after street through the screens' buttons: a first street won
// without a survivor, level complete, home, a second street with the free
// survivor picked there, won through the grab; that street ends the road of
// two, so home leads to the road's first stop and on to the third street.
// Each level complete counts the street, advances the road and saves.
TEST_F(StreetEndTest, WonStreetsLeadToTheNextThroughTheScreens) {
    LaunchStreet(0);
    const struct {
        bool survivor;
        int hiddenLevelID, streetProgress, savedCount, reward;  // after the level complete
        bool stop;                                              // home leads to the road's stop
    } streets[] = {{false, 1, 1, 0, 0, false}, {true, 2, -1, 1, 100, true}};
    for (const auto& s : streets) {
        SCOPED_TRACE(s.hiddenLevelID);
        ASSERT_EQ(Street().HasSurvivor(), s.survivor);
        ClearStreet();
        const int goldOfKills = pd::saveData().gold;
        if (s.survivor) {
            ASSERT_TRUE(GrabInTime());
            Seconds(1);
        }
        Seconds(1.6f);
        ASSERT_TRUE(Shown(core->levelComplete.get()));
        EXPECT_EQ(Street().sittingMan && Street().sittingMan->object().activeSelf(), s.survivor);
        const SaveData saved = ReadSave();
        EXPECT_EQ(saved.hiddenLevelID, s.hiddenLevelID);
        EXPECT_EQ(saved.savedCount, s.savedCount);
        EXPECT_EQ(saved.gold - goldOfKills, s.reward);
        EXPECT_EQ(gv::streetProgress, s.streetProgress);

        ASSERT_TRUE(TapButton("collect"));
        if (s.survivor) {  // the rescued survivor's question comes first
            Frames(2);
            ASSERT_TRUE(Shown(core->saveQuestion.get()));
            Seconds(1.8f);  // its answers slide in
            ASSERT_TRUE(TapButton("saveQuestion0"));
            Seconds(3);
        }
        Seconds(0.4f);
        ASSERT_TRUE(Shown(core->home.get()));
        const LevelRunner* before = &Street();
        if (s.stop) {
            EXPECT_EQ(LevelDetails::savedLevel, 0);  // the next street's definition is made afresh
            // The gun shop: the building slides in, the camera turns, the shop
            // opens; its first visit takes the gold gun, the city screen's play
            // starts the next road.
            Seconds(4.6f);
            ASSERT_TRUE(Street().gunShop);
            ASSERT_TRUE(TapButton("chooseGun0"));
            Seconds(1.1f);
            ASSERT_TRUE(TapButton("tapToPlay"));
        } else {
            Seconds(1.6f);  // the choices come up
            ASSERT_TRUE(TapButton("homeChoice0"));
            Seconds(2.1f);  // 0.4 s in the hub's slow motion
        }
        EXPECT_FALSE(Shown(core->home.get()));
        ASSERT_TRUE(core->levelRunner);
        EXPECT_NE(core->levelRunner.get(), before);
    }
    EXPECT_EQ(ReadSave().safeHousePeoplePre.Values(), std::vector<std::optional<std::string>>{"RunningMan"});
    EXPECT_EQ(gv::isGunShop, 0);                   // the stop is behind
    EXPECT_EQ(Street().lvlDetails->sendCount, 4);  // the third street's definition
}

// A failed grab: the second chance declined (its button shows after 2 s) or
// left to run out (8 s) ends the street without the survivor and its cash;
// paid for (the advert's reward), the survivor gets up, runs and jumps
// aboard, and the street ends with both.
TEST_F(StreetEndTest, AFailedGrabAndTheSecondChance) {
    enum class End { Declined, TimedOut, Paid };
    for (const End end : {End::Declined, End::TimedOut, End::Paid}) {
        SCOPED_TRACE(static_cast<int>(end));
        const bool paid = end == End::Paid;
        LevelRunner& street = LaunchStreet(1, "RunningMan");
        core->home->savedMoneyAmount = 100;
        ClearStreet();
        const int goldOfKills = pd::saveData().gold;
        Seconds(2.9f);  // the grab meter is open: a tap off the mark
        core->mainUI->grabMeter->Close();
        street.FailCatch();
        Seconds(1.6f);
        ASSERT_TRUE(Shown(core->retryReward.get()));
        if (end == End::Paid) {
            core->retryReward->GiveReward();
            Seconds(2.7f);
        } else if (end == End::Declined) {
            EXPECT_FALSE(TapButton("retryRewardNoThanks"));
            Seconds(2);
            ASSERT_TRUE(TapButton("retryRewardNoThanks"));
            Seconds(0.2f);
        } else {
            Seconds(7.6f);
            ASSERT_TRUE(Shown(core->retryReward.get()));
            Seconds(0.6f);
        }
        EXPECT_FALSE(Shown(core->retryReward.get()));
        ASSERT_TRUE(Shown(core->levelComplete.get()));
        EXPECT_EQ(static_cast<bool>(street.sittingMan), paid);
        EXPECT_EQ(pd::saveData().gold, goldOfKills + (paid ? 100 : 0));
        EXPECT_EQ(pd::saveData().savedCount, paid ? 1 : 0);
    }
}

// A boss street builds none of the ordinary zombies: the boss stands at the
// road's end with a crowd of ten still ones, and no survivor runs.
TEST_F(StreetEndTest, ABossStreetBuildsNoOrdinaryZombies) {
    LaunchStreet(1);
    core->levelManager->InitLevel(true, false);
    ASSERT_TRUE(core->levelRunner);
    const LevelRunner& street = *core->levelRunner;
    EXPECT_TRUE(street.isBoss);
    EXPECT_TRUE(street.zombieBoss);
    EXPECT_FALSE(street.HasSurvivor());
    EXPECT_EQ(street.zombies.size(), 10u);
    for (const Ref<Zombie>& z : street.zombies) EXPECT_TRUE(z && z->isFake);
}

}  // namespace
}  // namespace ravel::game::test
