#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/controller/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/level/ChunkSticker.h"
#include "game/level/LevelDetails.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieHangers.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game::test {
namespace {

// The street a first launch builds from a save that has come this far
// (hiddenLevelID), through the real templates in a headless game.
class LevelRunnerTest : public StreetFixture {
protected:
    static std::vector<Zombie*> Built(const LevelRunner& street) {
        std::vector<Zombie*> out;
        for (const Ref<Zombie>& z : street.zombies)
            if (z && !z->isDestroyed) out.push_back(z.get());
        return out;
    }
    static int Elites(const LevelRunner& street) {
        int n = 0;
        for (Zombie* z : Built(street)) n += z->eliteIcon && z->eliteIcon->activeSelf() ? 1 : 0;
        return n;
    }
    float BarMax() const { return core->mainUI->levelBar->maxBar; }
};

// Every street of the fixed table and a few drawn ones is built on a first
// launch: zombies of its kind on the road, the vehicle's model, the bar set.
TEST_F(LevelRunnerTest, EveryStreetIsBuiltOnAFirstLaunch) {
    for (int n = 0; n <= 20; ++n) {
        SCOPED_TRACE(n);
        LevelRunner& street = LaunchStreet(n);
        ASSERT_FALSE(street.isInit);
        const std::string kind = street.lvlDetails->_zomb._path;
        ASSERT_FALSE(Built(street).empty());
        for (Zombie* z : Built(street)) {
            EXPECT_TRUE(z->object().activeInHierarchy());
            EXPECT_EQ(z->object().parent(), street.zombieHolder.get());
            EXPECT_TRUE(z->myType._path == kind || z->myType.isBomb);
            EXPECT_LT(z->transform().localPosition().x, -9.9f);
        }
        EXPECT_EQ(street.deathCounter, 750);
        ASSERT_TRUE(street.tractor && street.tractor->currentVehicle);
        EXPECT_GT(BarMax(), 0);
    }
}

// The first street puts every zombie in the middle lane close by; later
// streets cycle the lanes in groups of three and four, further off.
TEST_F(LevelRunnerTest, StartingZombiesStandInTheirLanes) {
    LevelRunner& first = LaunchStreet(0);
    gv::debugZombieAmount = 9;
    first.BuildZombies(false, false, false);
    ASSERT_EQ(Built(first).size(), 9u);
    for (Zombie* z : Built(first)) {
        const Vec3 p = z->transform().localPosition();
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_GE(p.x, -30);
        EXPECT_LE(p.x, -9.9f);  // a step's advance
        EXPECT_FLOAT_EQ(p.y, LevelRunner::kZombieY);
    }

    LevelRunner& later = LaunchStreet(1);  // 15 "basic", no elites
    const float cycle[] = {-3.56f, -1.76f, 0.04f, -4, -2.2f, -0.4f, 1.4f};
    const std::vector<Zombie*> built = Built(later);
    ASSERT_EQ(built.size(), 15u);
    for (size_t i = 0; i < built.size(); ++i) {
        const Vec3 p = built[i]->transform().localPosition();
        EXPECT_NEAR(p.z, cycle[i % 7], 1e-4f) << i;
        EXPECT_GE(p.x, -60);
        EXPECT_LE(p.x, -19.9f);
    }
    EXPECT_EQ(later.zombiePositions.size(), 15u);
}

// A retried street builds 70 % of its zombies, halves rounded to even.
TEST_F(LevelRunnerTest, ARetriedStreetBuildsSeventyPercent) {
    LevelRunner& street = LaunchStreet(1);
    gv::didRetry = true;
    for (auto [sent, built] : {std::pair{5, 4}, {10, 7}, {15, 10}, {1, 1}}) {
        street.lvlDetails->sendCount = sent;
        street.BuildZombies(false, false, false);
        EXPECT_EQ(street.aliveZombies, built) << sent;
        EXPECT_EQ(static_cast<int>(Built(street).size()), built) << sent;
    }
}

// Which zombies a definition builds: the splitter street's one, the elites at
// the end, one fewer for eliteCount -1, and the exploding zombie listed (and so
// in the bar) but not among those to kill.
TEST_F(LevelRunnerTest, TheDefinitionDecidesZombiesElitesAndTheBar) {
    struct Case {
        int level;
        size_t listed;
        int alive;
        int elites;
        float bar;
    } cases[] = {
        {6, 1, 1, 0, 7},           // "blob": one splitter; 1 + 2 + 4 kills
        {7, 5, 4, 0, 5 + 15 * 1},  // sendCount 5, eliteCount -1, an exploding zombie
        {9, 12, 12, 2, 12},        // 10 and two elites
        {0, 1, 1, 0, 1 + 3 * 2},   // two groups of three to come
        {3, 5, 5, 0, 5 + 10},      // window zombies at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelRunner& street = LaunchStreet(c.level);
        EXPECT_EQ(street.zombies.size(), c.listed);
        EXPECT_EQ(street.aliveZombies, c.alive);
        EXPECT_EQ(Elites(street), c.elites);
        EXPECT_FLOAT_EQ(BarMax(), c.bar);
    }
    LevelRunner& blob = LaunchStreet(6);
    const Vec3 p = blob.zombies.front()->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, -50);
    EXPECT_FLOAT_EQ(p.z, 0);
    EXPECT_EQ(blob.sendMoreCounter, 0);
    LevelRunner& exploding = LaunchStreet(7);
    EXPECT_TRUE(exploding.zombies.back()->myType.isBomb);
    EXPECT_FLOAT_EQ(exploding.zombies.back()->transform().localPosition().x, -60);
    // The elites stand near the middle of the road.
    LevelRunner& elites = LaunchStreet(9);
    for (size_t i = 10; i < 12; ++i) EXPECT_LE(std::abs(elites.zombies[i]->transform().localPosition().z), 1.5f);
}

// A survivor runs beside the vehicle and sways; the seated copy sits in it.
TEST_F(LevelRunnerTest, TheSurvivorRunsBesideTheVehicleAndSways) {
    SaveData record;
    record.hiddenLevelID = 2;
    record.bombTutorial = 1;  // no grenade hint slowing the street
    WriteSave(record);
    Launch(1242, 2688, false);
    gv::debugRunner = "RunningMan";
    Frames(1);
    LevelRunner& street = *core->levelRunner;
    ASSERT_TRUE(street.runningMan && street.sittingMan);
    EXPECT_EQ(street.sittingMan->savedPath, "RunningMan");
    EXPECT_TRUE(street.runningMan->object().activeSelf());
    EXPECT_FALSE(street.sittingMan->object().activeSelf());
    EXPECT_EQ(street.runningMan->object().parent(), street.runningManRef->parent());
    EXPECT_EQ(street.sittingMan->object().parent(), street.sittingManRef->parent());
    Seconds(2.1f);  // moved left at 1 s
    EXPECT_NEAR(street.runningMan->transform().localPosition().z, LevelRunner::kManLeftZ, 1e-3f);
    Seconds(6.5f);  // right at 6.5 s
    EXPECT_NEAR(street.runningMan->transform().localPosition().z, LevelRunner::kManRightZ, 1e-3f);
}

// ---- the senders

// Once the street's zombies are down: reinforcements while they last (on the
// first street a second later, close by), then the extra event once.
TEST_F(LevelRunnerTest, ReinforcementsThenTheExtraEventOnce) {
    LevelRunner& first = LaunchStreet(0);  // two groups of three, no extra
    first.aliveZombies = 0;
    EXPECT_FALSE(first.SendExtras());
    EXPECT_EQ(first.aliveZombies, 0);
    Seconds(0.9f);
    EXPECT_EQ(first.aliveZombies, 0);
    Seconds(0.15f);  // sent at 1 s: three to kill, the first in the street
    EXPECT_EQ(first.aliveZombies, 3);
    EXPECT_EQ(first.sendMoreCounter, 1);
    ASSERT_EQ(first.zombies.size(), 2u);
    const Vec3 p = first.zombies[1]->transform().localPosition();
    EXPECT_GE(p.x, -20);
    EXPECT_LE(p.x, -9.7f);         // and it already advances
    EXPECT_GT(std::abs(p.z), 10);  // sliding in from the roadside
    Seconds(0.6f);                 // the others 0.3 s apart
    EXPECT_EQ(first.zombies.size(), 4u);
    EXPECT_GT(first.zombies[1]->transform().localPosition().x, p.x);
    first.sendMoreCounter = 0;
    EXPECT_TRUE(first.SendExtras());  // extra 0: nothing
    EXPECT_TRUE(first.hasSentExtras);
}

// The extra event by the definition, or by the rotating counter (which then
// advances and is saved); a retry never gets one.
TEST_F(LevelRunnerTest, TheExtraEventAndTheRotatingCounter) {
    struct Case {
        const char* name;
        int extra;
        int extrasLoc;
        bool retry;
        bool done;
        int alive;  // after 4 s
        int extrasLocAfter;
    } cases[] = {
        {"a fixed wave", 1, 3, false, false, 8, 3},
        {"the rotating counter's truck: its six riders", -1, 2, false, false, 6, 3},
        {"the counter wraps after the hangers", -1, 4, false, false, 12, 0},
        {"the counter's none", -1, 0, false, true, 0, 1},
        {"a retry", 3, 1, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRunner& street = LaunchStreet(5);  // "ghoul", no reinforcements
        street.lvlDetails->extra = c.extra;
        pd::saveData().extrasLoc = c.extrasLoc;
        gv::didRetry = c.retry;
        street.aliveZombies = 0;
        EXPECT_EQ(street.SendExtras(), c.done);
        Seconds(4);
        EXPECT_EQ(street.aliveZombies, c.alive);
        EXPECT_EQ(pd::saveData().extrasLoc, c.extrasLocAfter);
        EXPECT_EQ(ReadSave().extrasLoc, c.extra == -1 ? c.extrasLocAfter : 0);
        EXPECT_TRUE(street.SendExtras());  // decided once
    }
}

// A wave rises behind the vehicle on alternate sides, stuck to the road, and
// waits before it runs; the player calls out the next line.
TEST_F(LevelRunnerTest, AWaveRisesBehindTheVehicleOnAlternateSides) {
    LevelRunner& street = LaunchStreet(1);  // "basic"
    const size_t before = street.zombies.size();
    street.SendWave();
    EXPECT_EQ(street.aliveZombies, 15 + 8);
    Seconds(1.05f);
    ASSERT_EQ(street.zombies.size(), before + 1);
    // Where it stands on the street: a street piece may already carry it back.
    auto onStreet = [&](Zombie& z) { return street.transform().InverseTransformPoint(z.transform().position()); };
    Zombie& first = *street.zombies.back();
    EXPECT_NEAR(onStreet(first).z, -4.77f, 1e-3f);
    EXPECT_LE(onStreet(first).x, 5.2801f);
    EXPECT_GT(onStreet(first).x, 4);
    EXPECT_TRUE(first.sticker()->enabled());
    EXPECT_TRUE(first.waveMode);
    Seconds(0.3f);
    EXPECT_NEAR(onStreet(*street.zombies.back()).z, 4.1f, 1e-3f);
    Seconds(2);
    EXPECT_EQ(street.zombies.size(), before + 8);
    EXPECT_EQ(street.mainCharSpeechTxt->text, "Here they come!");
    EXPECT_TRUE(street.mainCharSpeech->activeSelf());
}

// Window zombies make the shared definition's kind "ghoul", so a retry of the
// street builds ghouls; the player calls out a line each time.
TEST_F(LevelRunnerTest, WindowZombiesAreGhoulsAndStayInTheDefinition) {
    LevelRunner& street = LaunchStreet(3);  // "among", window zombies at the end
    street.aliveZombies = 0;
    street.SendExtras();
    EXPECT_EQ(LevelDetails::cachedDetail->_zomb._path, "ghoul");
    EXPECT_EQ(street.aliveZombies, 10);
    Seconds(3);
    int ghouls = 0;
    for (Zombie* z : Built(street)) ghouls += z->myType._path == "ghoul" ? 1 : 0;
    EXPECT_EQ(ghouls, 10);
    EXPECT_EQ(street.mainCharSpeechTxt->text, "Here they come!");
    EXPECT_EQ(street.incomingStringLoc, 1);

    core->levelManager->InitLevel(false, false);  // the same definition, as a retry would
    EXPECT_EQ(core->levelRunner->lvlDetails->_zomb._path, "ghoul");
    EXPECT_EQ(core->levelRunner->zombies.front()->myType._path, "ghoul");
}

// The truck counts its riders; three hanging groups of four come 2 to 3 s apart
// and go with the street.
TEST_F(LevelRunnerTest, TheTruckAndTheHangingGroups) {
    LevelRunner& street = LaunchStreet(11);  // "stick", the truck at the end
    street.aliveZombies = 0;
    EXPECT_FALSE(street.SendExtras());
    ASSERT_TRUE(street.zombieCar);
    EXPECT_EQ(street.aliveZombies, 6);

    street.SendHangingZombies();
    EXPECT_EQ(street.aliveZombies, 18);
    Frames(1);
    EXPECT_EQ(street.hangers.size(), 1u);
    Seconds(6.1f);
    ASSERT_EQ(street.hangers.size(), 3u);
    street.ClearLevel();
    Frames(1);
    for (const Ref<ZombieHangers>& group : street.hangers) EXPECT_FALSE(group);
}

}  // namespace
}  // namespace ravel::game::test
