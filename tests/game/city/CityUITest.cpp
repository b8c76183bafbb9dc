// The city screen in a launched game: the miles counting down a road at a
// time and the destination gift at 0, what a launch leaves alone, the menu
// buttons' locks and badges, the elite notice once, the next stop, a screen
// closed with its calls pending, and saves with any values in the city's
// fields still reaching a street.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "game/city/City.h"
#include "game/city/CityUI.h"
#include "game/city/VehicleMenu.h"
#include "game/combat/BulletMeter.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/ShellFixture.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/GenericGift.h"
#include "game/safehouse/StandingMan.h"

namespace ravel::game::test {
namespace {

class CityUITest : public ShellTest {
protected:
    // A later launch of a save that has come this far: the city screen is up.
    CityUI& LaunchWith(SaveData record) {
        record.firstOpen = false;
        WriteSave(record);
        Launch();
        EXPECT_TRUE(core->cityUI->object().activeSelf());
        return *core->cityUI;
    }
    CityUI& Ui() { return *core->cityUI; }
    CityMenuBtn& Menu(int i) { return *Ui().cityMenuBtns[static_cast<size_t>(i)]; }
    // The state the survivor standing by the road plays; "" when nobody stands there.
    std::string StandingState() {
        const StandingMan* standing = core->levelRunner ? core->levelRunner->standingMan.get() : nullptr;
        const Animator* animator = standing ? standing->object().GetComponentInChildren<Animator>() : nullptr;
        return animator ? animator->currentState() : "";
    }
    // A road's end: its stop closes and the city screen opens.
    void EndRoad() {
        core->OpenCity(true, false);
        Seconds(2.5f);  // the count's delay and its run
    }
    // Taps the middle of the object's picture through the real pointer path,
    // whatever lies on top of it there.
    void TapMiddleOf(const Object& target) {
        for (Canvas* canvas : Canvas::Prepare(engine->world()))
            for (const UIDrawItem& item : canvas->DrawList()) {
                if (&item.graphic->object() != &target) continue;
                const Vec3 middle = (item.corners[0] + item.corners[2]) * 0.5f;
                HeadlessDriver(*engine).Tap(CanvasScale::ToCanvas({middle.x, middle.y}));
                Frames(2);
                return;
            }
        ADD_FAILURE() << "not drawn: " << target.name;
    }
};

TEST_F(CityUITest, EachRoadTakesItsMilesAndTheCountLandsOnThem) {
    const struct {
        int32_t before, after;
    } cases[] = {
        {1000, 925}, {151, 76}, {150, 125}, {26, 1}, {0, 925}, {-40, 925}, {INT_MIN, 925},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SaveData record;
        record.milesLeft = c.before;
        CityUI& ui = LaunchWith(record);
        EndRoad();
        EXPECT_EQ(pd::saveData().milesLeft, c.after);
        EXPECT_EQ(ReadSave().milesLeft, c.after);
        EXPECT_EQ(ui.mileCount->text, std::to_string(c.after));
        EXPECT_EQ(ui.mileCountShadow->text, ui.mileCount->text);
        EXPECT_FALSE(core->genericGift->IsOpen());
    }
}

// 25 miles left: the road reaches the destination. The gift opens in the same
// opening, the count runs down to 0, and collecting it starts the next 1250.
TEST_F(CityUITest, TheLastRoadOpensTheDestinationGift) {
    SaveData record;
    record.milesLeft = 25;
    CityUI& ui = LaunchWith(record);
    core->OpenCity(true, false);
    GenericGift& gift = *core->genericGift;
    EXPECT_TRUE(gift.IsOpen());
    EXPECT_EQ(gift.savedAmt, CityUI::kDestinationGift);
    EXPECT_EQ(pd::saveData().roadsFinished, 1);
    Seconds(2.5f);
    EXPECT_EQ(ui.mileCount->text, "0");
    // Past the first destination both buttons stay open, with no new badges.
    EXPECT_FALSE(Menu(CityUI::kSafeHouseBtn).IsLocked());
    EXPECT_FALSE(Menu(CityUI::kVehiclesBtn).IsLocked());
    const int64_t gold = pd::saveData().gold;
    ASSERT_TRUE(TapButton("giftOk"));
    Frames(2);
    EXPECT_EQ(pd::saveData().gold, gold + 500);
    EXPECT_EQ(ui.mileCount->text, "1250");
    EXPECT_EQ(ReadSave().milesLeft, 1250);
    EXPECT_TRUE(ui.object().activeSelf());  // the screen stays for the next road
}

// At launch the screen shows what the save holds: no road is counted and the
// count does not run.
TEST_F(CityUITest, ALaunchCountsNoRoadAndNobodyDances) {
    SaveData record;
    record.milesLeft = 151;
    CityUI& ui = LaunchWith(record);
    Seconds(2.5f);
    EXPECT_EQ(pd::saveData().milesLeft, 151);
    EXPECT_EQ(ui.mileCount->text, "151");
    EXPECT_FALSE(core->genericGift->IsOpen());
    EXPECT_EQ(StandingState(), "Standing");  // somebody stands by the road, and does not dance
    // After a road, the same survivor dances.
    EndRoad();
    EXPECT_EQ(StandingState(), "Dance");
}

TEST_F(CityUITest, TheMenuButtonsOpenWithTheMilesAndShowNewOnce) {
    const struct {
        int32_t miles, roads;
        bool safeLocked, vehiclesLocked, safeNew, vehiclesNew;
    } cases[] = {
        {1000, 0, true, true, false, false},  {851, 0, true, true, false, false},
        {850, 0, false, true, true, false},   {775, 0, false, true, false, false},
        {700, 0, false, false, false, true},  {1000, 1, false, false, false, false},
        {850, 1, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.miles) + " miles, roads " + std::to_string(c.roads));
        SaveData record;
        record.milesLeft = c.miles;
        record.roadsFinished = c.roads;
        LaunchWith(record);
        EXPECT_EQ(Menu(CityUI::kSafeHouseBtn).IsLocked(), c.safeLocked);
        EXPECT_EQ(Menu(CityUI::kVehiclesBtn).IsLocked(), c.vehiclesLocked);
        EXPECT_FALSE(Menu(CityUI::kGunsBtn).IsLocked());
        EXPECT_EQ(Menu(CityUI::kSafeHouseBtn).newObj->activeSelf(), c.safeNew);
        EXPECT_EQ(Menu(CityUI::kVehiclesBtn).newObj->activeSelf(), c.vehiclesNew);
    }
}

// A press on a locked button reaches that button, which refuses it: it does
// not fall through to the screen's tap and start the street.
TEST_F(CityUITest, APressOnALockedButtonStartsNothing) {
    CityUI& ui = LaunchWith({});
    ASSERT_TRUE(Menu(CityUI::kVehiclesBtn).IsLocked());
    Log::Clear();
    TapMiddleOf(*Menu(CityUI::kVehiclesBtn).locked);
    TapMiddleOf(*Menu(CityUI::kSafeHouseBtn).locked);
    EXPECT_TRUE(ui.object().activeSelf());
    EXPECT_FALSE(Log::Contains("Button Clicked: tapToPlay"));
    EXPECT_FALSE(core->vehicleMenu);
}

TEST_F(CityUITest, TheEarningsBadgeWaitsForTheSecondRoad) {
    for (const int32_t roads : {1, 2}) {
        SCOPED_TRACE(roads);
        SaveData record;
        record.totalStreetCount = roads;  // the launch fills the cash box
        LaunchWith(record);
        CityMenuBtn& safe = Menu(CityUI::kSafeHouseBtn);
        EXPECT_EQ(safe.earnings->activeSelf(), roads == 2);
        EXPECT_EQ(safe.IsInvoking(&CityMenuBtn::Pulse), roads == 2);  // it beats again and again
    }
}

TEST_F(CityUITest, TheEliteNoticeOpensOnceFromTheNinthStreet) {
    SaveData record;
    record.hiddenLevelID = 9;
    LaunchWith(record);
    ElitePopup& elite = *core->elite;
    EXPECT_TRUE(elite.IsOpen());
    EXPECT_FALSE(Ui().tapToPlayTxt->object().activeSelf());
    EXPECT_EQ(ReadSave().firstElite, 1);
    elite.Close();
    EXPECT_TRUE(Ui().tapToPlayTxt->object().activeSelf());
    EndRoad();
    EXPECT_FALSE(elite.IsOpen());
    Launch();
    EXPECT_FALSE(core->elite->IsOpen());
}

// The screen tells where the next road ends, and warns of a boss on the
// square the player is on.
TEST_F(CityUITest, TheNextStopAndTheBossWarning) {
    const struct {
        int32_t bossCounter, mystery;
        const char* stop;
        bool warning;
    } cases[] = {
        {0, 0, "GUN SHOP", false},
        {1, 1, "SAFE HOUSE", false},
        {2, 2, "SCAVENGE", false},
        {3, 0, "BOSS BATTLE", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stop);
        SaveData record;
        record.bossCounter = c.bossCounter;
        record.mysteryRewardLoc = c.mystery;
        record.currentStreet = 2;
        CityUI& ui = LaunchWith(record);
        EXPECT_EQ(ui.nextStopTxt->text, c.stop);
        EXPECT_EQ(ui.bossComing->activeSelf(), c.warning);
        EXPECT_EQ(ui.progressBar->progressSquares[2]->isBoss, c.warning);
        EXPECT_EQ(ui.GetIsBossLevelNext(), c.warning);
        EXPECT_EQ(ui.progressBar->progressSquares[1]->state, ProgressSquare::kDone);
        EXPECT_EQ(ui.progressBar->progressSquares[3]->state, ProgressSquare::kFuture);
        EXPECT_EQ(ui.levelTxt->text, "LEVEL 1");
        EXPECT_EQ(ui.streetTxt->text, "STREET 1");
    }
}

// A tap while the count runs, or while a fade is pending, leaves nothing of
// the screen running into the street.
TEST_F(CityUITest, ClosingStopsWhatTheScreenHadPending) {
    CityUI& ui = LaunchWith({});
    core->OpenCity(true, false);
    ui.FadeBlack();
    Seconds(0.2f);
    ASSERT_TRUE(TapButton("tapToPlay"));
    Frames(2);
    EXPECT_FALSE(ui.object().activeSelf());
    EXPECT_EQ(ui.mileCount->text, "925");
    Seconds(2);
    EXPECT_FALSE(core->city);  // the fade's middle never came
    EXPECT_FALSE(ui.blackFade->object().activeSelf());
    EXPECT_FALSE(ui.IsInvoking(&CityUI::PulseTap));
    EXPECT_TRUE(core->levelRunner);
}

// Whatever the save holds in the city's fields, the screen opens, counts a
// road and its tap starts a street.
TEST_F(CityUITest, AnySavedValueOfTheCityFieldsPlays) {
    const int32_t values[] = {INT_MIN, -1, 0, 7, 8, INT_MAX};
    for (const int32_t v : values) {
        SCOPED_TRACE(v);
        SaveData record;
        record.cityNameLoc = v;
        record.currentStreet = v;
        record.totalStreetCount = v;
        record.bossCounter = v;
        record.mysteryRewardLoc = v;
        record.savedCount = v;
        record.killedCount = v;
        record.milesLeft = v;
        record.roadsFinished = v;
        record.cashBoxCash = v;
        CityUI& ui = LaunchWith(record);
        EXPECT_FALSE(ui.cityNameTxt->text.empty());
        EXPECT_FALSE(ui.nextStopTxt->text.empty());
        EndRoad();
        if (core->genericGift->IsOpen()) core->genericGift->Collect();
        ASSERT_TRUE(TapButton("tapToPlay"));
        Frames(2);
        EXPECT_FALSE(ui.object().activeSelf());
        EXPECT_TRUE(core->levelRunner);
        EXPECT_TRUE(core->mainUI->bullets->object().activeSelf());  // the street's rounds are back
    }
}

}  // namespace
}  // namespace ravel::game::test
