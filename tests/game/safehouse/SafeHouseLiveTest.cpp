// The safe house's own screen in a launched game: the money loop filling the
// cash box (capped), every resident earning though only 25 are shown, faster
// income counting down, buying upgrades with exactly the price, saves that
// would overflow the upgrade formulas, and residents the game does not know.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/city/CityUI.h"
#include "game/core/SaveData.h"
#include "game/core/ShellFixture.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/safehouse/SafeHouseLive.h"
#include "game/safehouse/SafeHouseLiveUI.h"
#include "game/safehouse/TimerManager.h"
#include "game/safehouse/UpgradeIdleBtn.h"

namespace ravel::game::test {
namespace {

constexpr int kMaxInt = std::numeric_limits<int32_t>::max();

// A resident of each kind in turn, all in the given job.
SaveData WithResidents(int count, int job) {
    SaveData record;
    record.firstOpen = false;
    record.firstSafeHouse = 1;  // the first visit's panel was read
    const char* kinds[] = {"RunningMan", "RunningWoman", "RunningGirl", "RunningDog", "RunningKid"};
    for (int i = 0; i < count; ++i) {
        record.safeHousePeople.Add(std::string(kinds[i % 5]));
        for (IntList* look : {&record.safeHousePeopleHair, &record.safeHousePeopleDress, &record.safeHousePeopleHat,
                              &record.safeHousePeoplePants, &record.safeHousePeopleShirt})
            look->Add(i % 3);
        record.jobsTracker.Add(job);
    }
    return record;
}

class SafeHouseLiveTest : public ShellTest {
protected:
    // A later launch of this save (its box refilled, as every later launch does).
    SafeHouseLiveUI& Launched(const SaveData& record) {
        WriteSave(record);
        Launch();
        return *core->safeHouseLive;
    }
    SafeHouseLiveUI& Opened(const SaveData& record) {
        SafeHouseLiveUI& ui = Launched(record);
        ui.Open();
        Frames(1);
        return ui;
    }
    UpgradeIdleBtn& Upgrade(int id) { return *core->safeHouseLive->upgradeBtns[static_cast<size_t>(id)]; }
    // Taps the middle of an object drawn on a canvas through the real pointer
    // path; false when something else is on top of it.
    bool Tap(const Object& target) {
        for (Canvas* canvas : Canvas::Prepare(engine->world()))
            for (const UIDrawItem& item : canvas->DrawList()) {
                if (&item.graphic->object() != &target) continue;
                const Vec3 middle = (item.corners[0] + item.corners[2]) * 0.5f;
                const Vec2 screen{middle.x, middle.y};
                if (EventSystem::Raycast(engine->world(), screen) != &target) return false;
                HeadlessDriver(*engine).Tap(CanvasScale::ToCanvas(screen));
                Frames(1);
                return true;
            }
        return false;
    }
    static bool Shown(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
};

// With the box's first size (50), one resident at 20 a minute fills it from 40
// to 50, not 60. Full, the collect button shows, the box pulses and no
// salary pops; collecting turns the box into gold and the next-pay bar returns.
TEST_F(SafeHouseLiveTest, TheCashBoxHoldsFiftyAndCollects) {
    SaveData record = WithResidents(1, 4);  // the 20-a-minute job
    record.gold = 7;
    SafeHouseLiveUI& ui = Opened(record);
    pd::saveData().cashBoxCash = 40;  // the launch filled it
    ui.UpdateCashMeter();
    EXPECT_FLOAT_EQ(ui.cashFill->fillAmount, 0.8f);  // a share, not a whole number
    EXPECT_FALSE(Shown(ui.collectBtn));
    EXPECT_TRUE(Shown(ui.jobBar));

    Seconds(61);
    EXPECT_EQ(pd::saveData().cashBoxCash, 50);
    EXPECT_EQ(ui.cashTxt->text, "$50");
    EXPECT_TRUE(Shown(ui.collectBtn));
    EXPECT_FALSE(Shown(ui.jobBar));
    RunningMan& resident = *ui.main3D->runners.at(0);
    ASSERT_TRUE(resident.SalaryHolder);  // popped its salary once
    EXPECT_EQ(resident.salaryTxt->text, "$20");
    resident.SalaryHolder->SetActive(false);
    Seconds(0.8f);
    EXPECT_NE(ui.cashBox->transform().localScale().x, 1.0f);  // pulsing

    Seconds(60);  // full already: no popup
    EXPECT_FALSE(resident.SalaryHolder->activeSelf());
    EXPECT_EQ(pd::saveData().cashBoxCash, 50);

    ASSERT_TRUE(Tap(*ui.collectBtn));
    EXPECT_EQ(pd::saveData().gold, 57);
    EXPECT_EQ(ReadSave().gold, 57);
    EXPECT_EQ(pd::saveData().cashBoxCash, 0);
    EXPECT_TRUE(Shown(ui.jobBar));
    EXPECT_FALSE(Shown(ui.collectBtn));
}

// All residents earn, those left out of the room too; the room shows 25. A
// resident whose model or job the game does not know is neither shown nor paid.
// The speed upgrade adds its percentage to each period's pay, rounded down.
TEST_F(SafeHouseLiveTest, EveryKnownResidentEarnsAndTwentyFiveShow) {
    struct Case {
        const char* name;
        int residents;
        const char* strangeName;  // a 31st resident of this model, or none
        int strangeJob;           // ... with this job (set after the launch's checks)
        int speedLevel;           // upgrade0: 2% a level
        int shown;
        int paid;
    };
    const Case cases[] = {
        {"thirty", 30, nullptr, 0, 0, 25, 30},
        {"a model the game does not know", 3, "Zombie_king", 1, 0, 3, 3},
        {"a job the game does not know", 3, "RunningMan", 42, 0, 3, 3},
        {"thirty at +50%", 30, nullptr, 0, 25, 25, 45},
        {"three at +10%", 3, nullptr, 0, 5, 3, 3},  // 3.3 rounds down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData record = WithResidents(c.residents, 1);  // 1 a minute each
        record.upgrade2 = 100;                            // room in the box
        record.upgrade0 = c.speedLevel;
        SafeHouseLiveUI& ui = Launched(record);
        SaveData& sd = pd::saveData();
        if (c.strangeName) {
            sd.safeHousePeople.Add(std::string(c.strangeName));
            sd.jobsTracker.Add(c.strangeJob);
        }
        ui.Open();
        EXPECT_EQ(static_cast<int>(ui.main3D->runners.size()), c.shown);
        sd.cashBoxCash = 0;
        Seconds(61);
        EXPECT_EQ(sd.cashBoxCash, c.paid);
        ui.Close();
    }
}

// Faster income shows "05:00" first, counts down second by second to
// "00:01", pays every 20 seconds meanwhile, and at 0 the advert's sign comes
// back and the next pay period is a minute again.
TEST_F(SafeHouseLiveTest, FasterIncomeCountsDownFromFiveMinutes) {
    SaveData record = WithResidents(2, 1);
    record.upgrade2 = 1000;
    SafeHouseLiveUI& ui = Opened(record);
    UpgradeIdleBtn& fast = Upgrade(3);
    EXPECT_TRUE(Shown(fast.rewardVideoIcon));
    EXPECT_FALSE(Shown(ui.doubleSpeeder));

    Seconds(30);  // halfway through a minute's period
    ui.GiveReward();
    EXPECT_EQ(fast.rewardTimerTxt->text, "05:00");
    EXPECT_FALSE(Shown(fast.rewardVideoIcon));
    EXPECT_TRUE(Shown(ui.doubleSpeeder));
    EXPECT_TRUE(gv::doubleSpeedActive);
    pd::saveData().cashBoxCash = 0;
    Seconds(1);
    EXPECT_EQ(fast.rewardTimerTxt->text, "04:59");
    Seconds(20);
    EXPECT_EQ(pd::saveData().cashBoxCash, 2);  // 20 seconds, not the old minute
    Seconds(278);
    EXPECT_EQ(fast.rewardTimerTxt->text, "00:01");
    EXPECT_EQ(pd::saveData().cashBoxCash, 2 * 14);

    Seconds(1);
    EXPECT_TRUE(Shown(fast.rewardVideoIcon));
    EXPECT_FALSE(fast.rewardTimerTxt->object().activeInHierarchy());
    EXPECT_FALSE(Shown(ui.doubleSpeeder));
    EXPECT_FALSE(gv::doubleSpeedActive);
    EXPECT_EQ(pd::saveData().cashBoxCash, 2 * 15);  // the pay at 300 s
    // Then one pay a minute again, not three.
    Seconds(60);
    EXPECT_EQ(pd::saveData().cashBoxCash, 2 * 16);
    Seconds(60);
    EXPECT_EQ(pd::saveData().cashBoxCash, 2 * 17);
}

// Exactly 100 gold buys the room upgrade: 0 left, a place more, and every
// upgrade the player can no longer pay for veiled, its press refused.
TEST_F(SafeHouseLiveTest, TheRoomUpgradeWithExactlyItsPrice) {
    SaveData record = WithResidents(2, 1);
    record.gold = 100;
    SafeHouseLiveUI& ui = Opened(record);
    EXPECT_EQ(Upgrade(1).valueTxt->text, "2/3");
    EXPECT_EQ(Upgrade(1).costTxt->text, "$100");
    EXPECT_FALSE(Shown(Upgrade(1).unavailable));
    EXPECT_FALSE(Shown(Upgrade(0).unavailable));  // each costs 100 at first

    ASSERT_TRUE(Tap(Upgrade(1).object()));
    EXPECT_EQ(pd::saveData().gold, 0);
    EXPECT_EQ(pd::saveData().upgrade1, 1);
    EXPECT_EQ(ReadSave().upgrade1, 1);
    EXPECT_EQ(Upgrade(1).valueTxt->text, "2/4");
    EXPECT_EQ(ui.goldTxt->text, "0");
    for (int id : {0, 1, 2}) EXPECT_TRUE(Shown(Upgrade(id).unavailable)) << id;
    EXPECT_FALSE(Shown(Upgrade(3).unavailable));  // the advert's upgrade costs nothing

    Tap(Upgrade(1).object());  // refused
    EXPECT_EQ(pd::saveData().upgrade1, 1);
    EXPECT_EQ(pd::saveData().gold, 0);
}

// Upgrade levels near the limit: every price, value and the box stay within
// 32 bits, the box's meter reads full, collecting adds the box to gold
// without wrapping, and a pay period keeps the box at its capacity.
TEST_F(SafeHouseLiveTest, AnOverflowingSaveStaysInRange) {
    SaveData record = WithResidents(3, 4);
    record.upgrade0 = 300000000;
    record.upgrade2 = 300000000;
    record.gold = std::numeric_limits<int64_t>::max() - 5;
    SafeHouseLiveUI& ui = Opened(record);
    EXPECT_EQ(pd::saveData().cashBoxCash, kMaxInt);  // the launch filled it
    EXPECT_EQ(Upgrade(2).valueTxt->text, "$" + std::to_string(kMaxInt));
    EXPECT_EQ(Upgrade(2).costTxt->text, "$" + std::to_string(kMaxInt));
    EXPECT_EQ(Upgrade(0).costTxt->text, "$" + std::to_string(kMaxInt));
    EXPECT_EQ(Upgrade(0).valueTxt->text, "+600000000%");
    EXPECT_FLOAT_EQ(ui.cashFill->fillAmount, 1);
    EXPECT_GT(TimerManager::PeriodPay(pd::saveData()), 0);

    ui.CollectCash();
    EXPECT_EQ(pd::saveData().gold, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(pd::saveData().cashBoxCash, 0);
    Seconds(6 * 60 + 1);  // more than the box holds
    EXPECT_EQ(pd::saveData().cashBoxCash, kMaxInt);
}

// Leaving puts the camera back where the city had it, drops the last
// resident's look (the next street's survivor chooses their own) and the room.
TEST_F(SafeHouseLiveTest, ClosingRestoresTheCityAndDropsTheLook) {
    SaveData record = WithResidents(3, 1);  // the last one a girl, in clothes
    record.firstSafeHouse = 0;
    SafeHouseLiveUI& ui = Launched(record);
    Frames(2);
    const Vec3 pose = core->cameraMover->transform().localPosition();
    ui.Open();
    EXPECT_NE(gv::savedClothes0, -1);  // held while the residents are built
    EXPECT_FALSE(core->cityUI->object().activeSelf());
    EXPECT_TRUE(core->safeHouseInfo->activeSelf());  // the first visit
    ASSERT_TRUE(TapButton("closeSafeHouseInfo"));
    EXPECT_FALSE(core->safeHouseInfo->activeSelf());
    ASSERT_TRUE(TapButton("closeSafeHouse"));
    Frames(1);
    EXPECT_FALSE(ui.object().activeSelf());
    EXPECT_TRUE(core->cityUI->object().activeSelf());
    EXPECT_EQ(core->cameraMover->transform().localPosition(), pose);
    EXPECT_EQ(gv::savedClothes0, -1);
    EXPECT_EQ(gv::savedHairID, -1);
    EXPECT_FALSE(ui.main3D);
    EXPECT_EQ(pd::saveData().firstSafeHouse, 1);
}

}  // namespace
}  // namespace ravel::game::test
