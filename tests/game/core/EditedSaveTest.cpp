// Saves edited by hand, or damaged on the disk in a way that still reads: the
// game brings every value it indexes or counts with into range when it loads
// them, plays on, and its own additions stop at what a field can hold. Run
// under the sanitizers, any overflow or out-of-range read on the way aborts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "game/autoplay/AutoPlayer.h"
#include "game/core/ShellFixture.h"
#include "game/core/save/SaveSamples.h"
#include "game/level/LevelRunner.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"

namespace ravel::game::test {
namespace {

using save_samples::EditedLists;

// The range each value the game indexes or counts with must be in once loaded.
struct Range {
    const char* field;
    int32_t SaveData::*member;
    int32_t lo, hi;
};
constexpr Range kRanges[] = {
    {"hiddenLevelID", &SaveData::hiddenLevelID, 0, INT_MAX},
    {"currentStreet", &SaveData::currentStreet, 0, INT_MAX},
    {"currentCity", &SaveData::currentCity, 0, INT_MAX},
    {"cityNameLoc", &SaveData::cityNameLoc, 0, INT_MAX},
    {"cityTerrainLoc", &SaveData::cityTerrainLoc, 0, INT_MAX},
    {"bossModelLoc", &SaveData::bossModelLoc, 0, 2},
    {"savedCount", &SaveData::savedCount, 0, INT_MAX},
    {"offeredCount", &SaveData::offeredCount, 0, INT_MAX},
    {"rescueLoc", &SaveData::rescueLoc, 0, 1},
    {"rescueRewardLoc", &SaveData::rescueRewardLoc, 0, 5},
    {"gunShopVisit", &SaveData::gunShopVisit, 0, 4},
    {"mysteryRewardLoc", &SaveData::mysteryRewardLoc, 0, 2},
    {"basicJobLoc", &SaveData::basicJobLoc, 0, 4},
    {"rewardJobLoc", &SaveData::rewardJobLoc, 0, 4},
    {"extrasLoc", &SaveData::extrasLoc, 0, 4},
    {"bossCounter", &SaveData::bossCounter, 0, 3},
    {"killedCount", &SaveData::killedCount, 0, INT_MAX},
    {"upgrade0", &SaveData::upgrade0, 0, INT_MAX},
    {"upgrade1", &SaveData::upgrade1, 0, INT_MAX},
    {"upgrade2", &SaveData::upgrade2, 0, INT_MAX},
    {"currentGun", &SaveData::currentGun, 0, 12},
    {"currentVehicle", &SaveData::currentVehicle, 0, 2},
    {"vehicleReward", &SaveData::vehicleReward, 0, 4},
    {"questionLoc", &SaveData::questionLoc, 0, 9},
};

void ExpectInRange(const SaveData& r) {
    for (const Range& range : kRanges) {
        EXPECT_GE(r.*range.member, range.lo) << range.field;
        EXPECT_LE(r.*range.member, range.hi) << range.field;
    }
    EXPECT_GE(r.gold, 0);
    EXPECT_GE(r.cashBoxCash, 0);
    EXPECT_LE(r.cashBoxCash, gv::GetCashValue());
    // One job for each resident, one of each look for each person.
    ASSERT_EQ(r.jobsTracker.Count(), r.safeHousePeople.Count());
    for (int i = 0; i < r.jobsTracker.Count(); ++i) {
        EXPECT_GE(r.jobsTracker.Get(i), 0) << "jobsTracker " << i;
        EXPECT_LE(r.jobsTracker.Get(i), 9) << "jobsTracker " << i;
    }
    for (const IntList* looks : {&r.safeHousePeopleHair, &r.safeHousePeopleDress, &r.safeHousePeopleHat,
                                 &r.safeHousePeoplePants, &r.safeHousePeopleShirt}) {
        EXPECT_EQ(looks->Count(), r.safeHousePeople.Count());
        for (int i = 0; i < looks->Count(); ++i) EXPECT_GE(looks->Get(i), -1) << "look " << i;
    }
    for (const IntList* looks : {&r.safeHousePeoplePreHair, &r.safeHousePeoplePreDress, &r.safeHousePeoplePreHat,
                                 &r.safeHousePeoplePrePants, &r.safeHousePeoplePreShirt}) {
        EXPECT_EQ(looks->Count(), r.safeHousePeoplePre.Count());
        for (int i = 0; i < looks->Count(); ++i) EXPECT_GE(looks->Get(i), -1) << "look " << i;
    }
    EXPECT_GE(r.moralGood, 0);
    EXPECT_LE(r.moralGood, 1);
    EXPECT_GE(r.moralBad, -1);  // NaN fails both
    EXPECT_LE(r.moralBad, 1);
    EXPECT_FALSE(r.gunStatus.isNull);
    EXPECT_FALSE(r.gunReward.isNull);
}

class EditedSaveTest : public ShellTest {};

// Each case sets every 32-bit field of the record to one value, with the lists
// and strings in one shape: the game starts, runs a few hundred frames, the
// built-in player plays until a street has ended, and what the game then
// saves reads back.
TEST_F(EditedSaveTest, EveryFieldAtItsExtremesLoadsInRangeAndPlays) {
    struct Case {
        int32_t value;
        EditedLists lists;
    };
    const Case cases[] = {
        {INT_MIN, EditedLists::Null},
        {-1, EditedLists::Empty},
        {0, EditedLists::UnknownNames},  // a first launch too
        {64, EditedLists::Long},         // one flipped bit of a gun or vehicle index
        {300000000, EditedLists::UnknownNames},
        {INT_MAX, EditedLists::Long},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("every field " + std::to_string(c.value) + ", lists shape " +
                     std::to_string(static_cast<int>(c.lists)));
        const SaveData edited = save_samples::Edited(c.value, c.lists);
        WriteSave(edited);
        Launch();
        ExpectInRange(pd::saveData());
        // Nobody is dropped.
        EXPECT_EQ(pd::saveData().safeHousePeople.Count(), edited.safeHousePeople.Count());
        EXPECT_EQ(pd::saveData().safeHousePeoplePre.Count(), edited.safeHousePeoplePre.Count());
        Frames(300);

        AutoPlayer player(*engine, 1, [](const std::string&) {});
        const auto ended = [] { return Log::Count("== LEVEL COMPLETE: ") + Log::Count("== LEVEL FAIL: ") > 0; };
        for (int frame = 0; frame < 60 * 300 && !ended(); ++frame) {
            player.Step();
            Frames(1);
        }
        EXPECT_TRUE(ended()) << player.OpenScreen();
        Frames(300);  // the screens after the street, and their saves
        ExpectInRange(pd::saveData());
        pd::save();
        ExpectInRange(ReadSave());
        if (c.value == INT_MAX) {
            // Counters at their maximum stay there. The gold did not wrap: the
            // player may have bought a safe-house upgrade (at most a 32-bit price).
            EXPECT_GE(pd::saveData().gold, std::numeric_limits<int64_t>::max() - std::numeric_limits<int32_t>::max());
            EXPECT_EQ(pd::saveData().hiddenLevelID, INT_MAX);
            EXPECT_EQ(pd::saveData().killedCount, INT_MAX);
        }
    }
}

// The safe-house formulas hold every level a save can have to the 32-bit
// range, and money added near the 64-bit limit stops there.
TEST_F(EditedSaveTest, FormulasAndMoneyStopAtTheirLimits) {
    struct Case {
        int32_t level;
        int32_t speedCost, speedValue, maxValue, cashCost, cashValue;
    };
    const Case cases[] = {
        {0, 100, 0, 3, 100, 50},
        {10, 200, 20, 13, 200, 150},
        {300000000, INT_MAX, 600000000, 300000003, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN + 3, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SaveData& r = pd::saveData();
        r.upgrade0 = r.upgrade1 = r.upgrade2 = c.level;
        EXPECT_EQ(gv::GetSpeedCost(), c.speedCost);
        EXPECT_EQ(gv::GetSpeedValue(), c.speedValue);
        EXPECT_EQ(gv::GetMaxValue(), c.maxValue);
        EXPECT_EQ(gv::GetCashCost(), c.cashCost);
        EXPECT_EQ(gv::GetCashValue(), c.cashValue);
    }
    SaveData& r = pd::saveData();
    r.gold = std::numeric_limits<int64_t>::max() - 10;
    gv::AddGold(25);
    EXPECT_EQ(r.gold, std::numeric_limits<int64_t>::max());
    r.gold = std::numeric_limits<int64_t>::min() + 1;
    gv::AddGold(-5);
    EXPECT_EQ(r.gold, std::numeric_limits<int64_t>::min());
    int32_t count = INT_MAX - 1;
    gv::CountUp(count);
    gv::CountUp(count);
    EXPECT_EQ(count, INT_MAX);
}

// One flipped bit turned the gun index into 64: the record reads, and the
// game starts with the pistol rather than failing at every launch.
TEST_F(EditedSaveTest, AGunOrVehicleIndexOutsideItsListIsBroughtIn) {
    struct Case {
        int32_t gun, vehicle;
        int32_t loadedGun, loadedVehicle;
    };
    const Case cases[] = {{64, 3, 0, 2}, {-1, -1, 0, 0}, {12, 2, 12, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gun) + " " + std::to_string(c.vehicle));
        SaveData record;
        record.firstOpen = false;
        record.currentGun = c.gun;
        record.currentVehicle = c.vehicle;
        WriteSave(record);
        Launch();
        EXPECT_EQ(pd::saveData().currentGun, c.loadedGun);
        EXPECT_EQ(pd::saveData().currentVehicle, c.loadedVehicle);
        LevelRunner* street = LevelRunner::Current();
        ASSERT_TRUE(street && street->tractor);
        EXPECT_TRUE(street->tractor->currentVehicle) << "a street without the player's vehicle";
        Frames(120);
        EXPECT_TRUE(LevelRunner::Current());
    }
}

}  // namespace
}  // namespace ravel::game::test
