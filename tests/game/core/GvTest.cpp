/*
 * Checks the shared values, formulas and helpers in gv, together with the save record in pd that
 * many of them read. Both outlive a single test, so the fixture resets them before and after each
 * one. Tests that create objects construct a local Engine first, and those that need gv::core add
 * a Core that is switched off at once. Time comes from a substitute clock or from the step handed
 * to Engine::Frame, so the expected numbers don't depend on how fast the test runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/ZombieTypes.h"

namespace ravel::game::test {
namespace {

using namespace std::chrono_literals;

class GvTest : public ::testing::Test {
protected:
    // A controller that registers itself (Awake) but never starts the game.
    static Core* DormantCore() {
        auto* core = Object::Create("Core")->AddComponent<Core>();
        // Done before any frame is run, so that adding the component has registered it in gv::core
        // but the game's own start-up doesn't follow.
        core->SetEnabled(false);
        return core;
    }

    void SetUp() override {
        gv::Reset();
        pd::Reset();
        Log::Clear();
    }
    // Reset also empties gv::clock, which a test may have pointed at one of its own local
    // variables; left in place, it would read a variable that no longer exists.
    void TearDown() override {
        gv::Reset();
        pd::Reset();
    }
};

TEST_F(GvTest, UpgradeFormulasByLevel) {
    struct Case {
        int level, speedCost, speedValue, capacity, cashCost, cashValue;
    };
    // speed cost l * 10 + 100, speed value l * 2, capacity l + 3, cash cost l * 10 + 100, cash value l * 10 + 50.
    for (const Case& c : {Case{0, 100, 0, 3, 100, 50}, Case{1, 110, 2, 4, 110, 60}, Case{5, 150, 10, 8, 150, 100},
                          Case{10, 200, 20, 13, 200, 150}}) {
        // One level goes into all three upgrades, so a row checks the formulas but not which
        // upgrade feeds which. At level 5 the cash value is 5 * 10 + 50 = 100.
        SaveData& sd = pd::saveData();
        sd.upgrade0 = sd.upgrade1 = sd.upgrade2 = c.level;
        EXPECT_EQ(gv::GetSpeedCost(), c.speedCost) << c.level;
        EXPECT_EQ(gv::GetSpeedValue(), c.speedValue) << c.level;
        EXPECT_EQ(gv::GetMaxValue(), c.capacity) << c.level;
        EXPECT_EQ(gv::GetCashCost(), c.cashCost) << c.level;
        EXPECT_EQ(gv::GetCashValue(), c.cashValue) << c.level;
        // The cost of the capacity upgrade stays at 100 whatever the level, unlike the other two
        // costs.
        EXPECT_EQ(gv::GetMaxCost(), 100) << c.level;
    }
    EXPECT_EQ(gv::GetLevelMaxXP(4), 300);  // 4 * 50 + 100
}

TEST_F(GvTest, BossStreetAndGunChoice) {
    // The counter makes a boss street only on reaching 3; at 2 the street is still an ordinary
    // one.
    pd::saveData().bossCounter = 2;
    EXPECT_EQ(gv::GetIsBossLevel(), 0);
    pd::saveData().bossCounter = 3;
    EXPECT_EQ(gv::GetIsBossLevel(), 1);

    pd::saveData().currentGun = 4;
    EXPECT_EQ(gv::GetGunID(), 4);  // nothing lent
    // No loan is marked by -1, the value Reset gives, so 0 has to count as a real gun. A check for
    // an id above 0 would fall back to the saved gun 4 here.
    gv::tempOfferGunID = 0;
    EXPECT_EQ(gv::GetGunID(), 0);  // the lent gun, even gun 0
    gv::tempOfferGunID = 7;
    EXPECT_EQ(gv::GetGunID(), 7);

    EXPECT_FALSE(gv::isNoAds());
    pd::saveData().removedAds = true;
    EXPECT_TRUE(gv::isNoAds());
}

TEST_F(GvTest, SecondsPassedTruncateTowardZero) {
    const gv::TimePoint t0 = gv::TimePoint{} + 1000000s;
    struct Case {
        std::chrono::milliseconds apart;
        int seconds;
    };
    // The negative case tells truncation from rounding down: -59.9 s gives -59, where rounding
    // down would give -60. Likewise 999 ms is still 0 whole seconds.
    for (const Case& c : {Case{59900ms, 59}, Case{-59900ms, -59}, Case{999ms, 0}, Case{60000ms, 60}}) {
        EXPECT_EQ(gv::GetSecondsPassed(t0, t0 + c.apart), c.seconds) << c.apart.count();
    }
    // Beyond the 32-bit range it holds at the end: 100 years is about 3.2e9 s.
    EXPECT_EQ(gv::GetSecondsPassed(t0, t0 + 876000h), 2147483647);
}

TEST_F(GvTest, TimersReadTheClock) {
    gv::TimePoint now = gv::TimePoint{} + 5000000s;
    // The clock reads the local variable by reference, so each addition to it below moves the
    // game's time without waiting.
    gv::clock = [&now] { return now; };
    gv::ResetStartTime();
    EXPECT_EQ(gv::startedGameTime, now);
    gv::StartLevelTime();
    now += 90500ms;
    EXPECT_EQ(gv::GetTimePassed(), 90);
    EXPECT_FLOAT_EQ(gv::GetLevelTime(), 90.5f);
    // Restarts only the level's time. The time since ResetStartTime runs on, which is why the two
    // readings below differ: 1.25 s for the level, 91 whole seconds for the game.
    gv::StartLevelTime();
    now += 1250ms;
    EXPECT_FLOAT_EQ(gv::GetLevelTime(), 1.25f);
    EXPECT_EQ(gv::GetTimePassed(), 91);  // 90.5 + 1.25 = 91.75
}

TEST_F(GvTest, ClothesAndZombieColour) {
    gv::savedHairID = 2;
    gv::savedClothes0 = 3;
    gv::savedClothes1 = 4;
    gv::ResetClothesSafe();
    EXPECT_EQ(gv::savedHairID, -1);
    EXPECT_EQ(gv::savedClothes0, -1);
    EXPECT_EQ(gv::savedClothes1, -1);

    Engine engine;
    Core* core = DormantCore();
    auto* runner = Object::Create("Level6")->AddComponent<LevelRunner>();
    // Three colours make 0 to 2 the valid ids, and the draws below must stay within them. The
    // runner has to be reachable through the core for the list to be found.
    runner->zombieColors.resize(3);
    core->levelRunner = runner;
    gv::SetZombieColor(2);
    EXPECT_EQ(gv::zombieColorID, 2);
    EXPECT_FALSE(Log::Contains("ZOMBIE COLOR ID"));
    for (int i = 0; i < 30; ++i) {
        // An id of -1 asks for a random colour and logs the one drawn, whereas the explicit 2
        // above was taken as given and logged nothing.
        gv::SetZombieColor(-1);
        EXPECT_GE(gv::zombieColorID, 0);
        EXPECT_LT(gv::zombieColorID, 3);
    }
    EXPECT_EQ(Log::Count("ZOMBIE COLOR ID: "), 30);
    EXPECT_TRUE(Log::Contains("ZOMBIE COLOR ID: " + std::to_string(gv::zombieColorID)));
}

TEST_F(GvTest, PlaySoundAtAGivenOrRandomPitch) {
    Engine engine;
    auto* source = Object::Create("Sound")->AddComponent<AudioSource>();
    source->clip = "shot";
    gv::PlaySFX(source, 1.3f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.3f);
    float low = 1, high = 0;
    for (int i = 0; i < 500; ++i) {
        // A pitch of -1 asks for a random one, expected between 0.8 and 1.0.
        gv::PlaySFX(source, -1);
        low = std::min(low, source->pitch());
        high = std::max(high, source->pitch());
    }
    EXPECT_GE(low, 0.8f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, 0.85f);  // and it does spread over the range
    EXPECT_GT(high, 0.95f);
    // Drawn apart from the game's random source: a street plays out alike with sound on or off.
    Random::InitState(7);
    // The first number after seed 7 is the reference. After seeding again and playing ten sounds,
    // the next number must still be that one; a single draw taken by PlaySFX would shift it.
    const uint32_t next = Random::NextUInt();
    Random::InitState(7);
    for (int i = 0; i < 10; ++i) gv::PlaySFX(source, -1);
    EXPECT_EQ(Random::NextUInt(), next);

    const float last = source->pitch();
    // The earlier pitch lies between 0.8 and 1.0, so the 0.5 requested next would show if it were
    // applied.
    pd::saveData().audioEnabled = false;
    gv::PlaySFX(source, 0.5f);
    EXPECT_EQ(source->pitch(), last);  // sound off: untouched
}

TEST_F(GvTest, FlashFadesTheWhiteImage) {
    Engine engine;
    Core* core = DormantCore();
    auto* flash = Object::Create("Flash")->AddComponent<Image>();
    flash->color = Color{1, 1, 1, 0};
    core->Flash = flash;
    gv::Flash(0.8f, 1.0f);
    engine.Frame(0.25f);  // linear: 0.8 * (1 - 0.25) = 0.6
    EXPECT_NEAR(flash->color.a, 0.6f, 1e-5f);
    EXPECT_EQ(flash->color.r, 1.0f);
    // Had the first fade gone on, its alpha at half a second would be 0.8 * (1 - 0.5) = 0.4, which
    // the check below tells apart from 0.25.
    gv::Flash(0.5f, 0.5f);  // the first is cancelled
    engine.Frame(0.25f);    // 0.5 * (1 - 0.5) = 0.25
    EXPECT_NEAR(flash->color.a, 0.25f, 1e-5f);
    // Takes the second fade to 0.55 s, past its length of 0.5 s. The alpha must stop at exactly 0
    // rather than go below it, and the finished tween must leave the manager.
    engine.Frame(0.3f);
    EXPECT_EQ(flash->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(TweenManager::Current().count(), 0);
}

TEST_F(GvTest, ResetGivesALaunchsValues) {
    Engine engine;
    DormantCore();
    ASSERT_NE(gv::core, nullptr);
    // Each value is first moved off its default, so one that Reset misses shows up below. A new gv
    // value needs a line both here and among the checks.
    gv::GAOK = gv::hasAskedRate = gv::gameIsOver = gv::totalAdsRemove = gv::didRetry = true;
    gv::debugBomber = gv::doubleSpeedActive = true;
    gv::startedGameTime = gv::TimePoint{} + 5s;
    gv::deviceMode = "ipad";
    gv::playerHealth = gv::maxLevels = gv::streetMax = gv::cityMax = 77;
    gv::isGunShop = gv::isStorage = gv::isSafeHouse = gv::isBoss = 1;
    gv::savedHairID = gv::savedClothes0 = gv::savedClothes1 = 5;
    gv::laserRounds = gv::bulletCount = gv::bulletMax = gv::zombieColorID = gv::streetProgress = 9;
    gv::tempOfferGunID = gv::debugZombieAmount = 3;
    gv::debugZombiePath = ZombieTypes::zombies[ZombieTypes::kGhoul];
    gv::reloadSpeed = 1;
    gv::runnerLoadPath = gv::debugRunner = "RunningKid";
    gv::manNames.clear();
    gv::womanNames = {"X"};
    gv::clock = [] { return gv::TimePoint{}; };
    gv::Reset();

    EXPECT_EQ(gv::core, nullptr);
    EXPECT_FALSE(gv::GAOK || gv::hasAskedRate || gv::gameIsOver || gv::totalAdsRemove || gv::didRetry ||
                 gv::debugBomber || gv::doubleSpeedActive);
    EXPECT_EQ(gv::startedGameTime, gv::TimePoint{});
    EXPECT_EQ(gv::deviceMode, "normal");
    EXPECT_EQ(gv::playerHealth, 10);
    EXPECT_EQ(gv::maxLevels, 2);
    EXPECT_EQ(gv::streetMax, 2);
    EXPECT_EQ(gv::cityMax, 9);
    EXPECT_EQ(gv::isGunShop + gv::isStorage + gv::isSafeHouse + gv::isBoss, 0);
    EXPECT_EQ(gv::savedHairID, -1);
    EXPECT_EQ(gv::savedClothes0, -1);
    EXPECT_EQ(gv::savedClothes1, -1);
    EXPECT_EQ(gv::laserRounds, 0);
    EXPECT_EQ(gv::bulletCount, 0);
    EXPECT_EQ(gv::bulletMax, 100);
    EXPECT_EQ(gv::zombieColorID, 0);
    EXPECT_EQ(gv::streetProgress, 0);
    EXPECT_EQ(gv::tempOfferGunID, -1);
    EXPECT_EQ(gv::debugZombiePath._path, "king");  // no override
    EXPECT_EQ(gv::debugZombieAmount, -1);
    EXPECT_EQ(gv::reloadSpeed, 3.0f);
    EXPECT_EQ(gv::runnerLoadPath, "");
    EXPECT_EQ(gv::debugRunner, "");
    ASSERT_EQ(gv::manNames.size(), 15u);
    EXPECT_EQ(gv::manNames.front(), "Bob");
    EXPECT_EQ(gv::manNames[11], "Miguel");
    EXPECT_EQ(gv::manNames.back(), "John");
    ASSERT_EQ(gv::womanNames.size(), 14u);
    EXPECT_EQ(gv::womanNames.front(), "Sarah");
    EXPECT_EQ(gv::womanNames[5], "Michelle");
    EXPECT_EQ(gv::womanNames.back(), "Mindy");
    // The substitute clock must go as well, or a later test would go on reading a fixed time.
    EXPECT_FALSE(gv::clock);
}

}  // namespace
}  // namespace ravel::game::test
