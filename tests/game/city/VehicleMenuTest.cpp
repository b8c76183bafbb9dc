// The vehicle menu in a launched game, opened through the city screen's
// vehicles button and tapped through the real pointer path: buying the next
// vehicle with gold, winning it with adverts, a purchase the gold does not
// cover, the road's pace, and saves whose vehicle numbers are out of range.

#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EventLog.h"
#include "game/city/CityMenuBtn.h"
#include "game/city/CityUI.h"
#include "game/city/VehicleMenu.h"
#include "game/core/SaveData.h"
#include "game/core/ShellFixture.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"

namespace ravel::game::test {
namespace {

class VehicleMenuTest : public ShellTest {
protected:
    // A later launch (the city screen up over its backdrop street) of a save
    // that has come this far.
    void LaunchWith(SaveData record) {
        record.firstOpen = false;
        record.hiddenLevelID = 4;
        WriteSave(record);
        Launch();
        AdNetwork::Configure({1, 0, 1});  // every advert fills, one second long
        Seconds(1);
        ASSERT_TRUE(core->cityUI->object().activeSelf());
    }
    // The city screen's vehicles button, locked or not.
    void SetVehiclesButton(bool locked) {
        std::vector<Ref<CityMenuBtn>>& buttons = core->cityUI->cityMenuBtns;
        while (buttons.size() < 2) {
            Object* o = Object::Create("MenuBtn", &core->cityUI->object());
            auto* button = o->AddComponent<CityMenuBtn>();
            button->locked = Object::Create("Locked", o);
            buttons.emplace_back(button);
        }
        buttons[1]->locked->SetActive(locked);
    }
    VehicleMenu& OpenMenu(const SaveData& record = {}) {
        LaunchWith(record);
        SetVehiclesButton(false);
        core->ButtonClick("cityBtn1", nullptr);
        EXPECT_TRUE(core->vehicleMenu);
        return *core->vehicleMenu;
    }
    VehicleMenu& Menu() { return *core->vehicleMenu; }
    void WatchAdvert() {
        ASSERT_TRUE(TapButton("rewardVehicle"));
        Frames(2);
        Seconds(1.1f);
        ASSERT_TRUE(TapButton("adClose"));
        Frames(2);
    }
    static std::string ModelName(const VehicleBase* model) { return model ? model->object().name : "none"; }
    std::string StreetModel() const {
        const LevelRunner* street = LevelRunner::Current();
        return street && street->tractor ? ModelName(street->tractor->currentVehicle.get()) : "no street";
    }
};

// Gold buys the next vehicle while it covers the price: the large model, the
// two displays, the price and its cover follow; at the last vehicle both
// offers go and the next display shows the sign. A price the gold does not
// cover is refused. Closing puts the city screen back and the street drives
// the new vehicle.
TEST_F(VehicleMenuTest, BuyingWithGold) {
    struct Case {
        int vehicle;
        long long gold;
        int after;
        long long goldAfter;
    };
    for (const Case& c : {Case{0, 2500, 1, 500}, Case{0, 1999, 0, 1999}, Case{1, 3000, 2, 0}, Case{1, 2999, 1, 2999}}) {
        SCOPED_TRACE(std::to_string(c.vehicle) + " with " + std::to_string(c.gold));
        SaveData record;
        record.currentVehicle = c.vehicle;
        record.gold = c.gold;
        VehicleMenu& menu = OpenMenu(record);
        EXPECT_FALSE(core->cityUI->object().activeSelf());
        EXPECT_EQ(menu.purchaseGrey->activeSelf(), c.gold < menu.purchaseCost);
        ASSERT_TRUE(TapButton("purchaseVehicle"));
        Frames(2);
        const SaveData saved = ReadSave();
        EXPECT_EQ(saved.currentVehicle, c.after);
        EXPECT_EQ(saved.gold, c.goldAfter);
        EXPECT_EQ(ModelName(menu.selectedVehicle.get()), "Vehicle_" + std::to_string(c.after));
        EXPECT_EQ(menu.btn0->shownID, c.after);
        const bool last = c.after == Vehicle::kLastVehicle;
        EXPECT_EQ(menu.btn1->shownID, last ? -1 : c.after + 1);
        EXPECT_EQ(menu.btn1->comingSoon->activeSelf(), last);
        EXPECT_EQ(menu.purchaseBtn->activeSelf(), !last);
        EXPECT_EQ(menu.rewardBtn->activeSelf(), !last);
        if (c.after == 1) {
            EXPECT_EQ(menu.purchaseTxt->text, "$3000");
            EXPECT_EQ(menu.purchaseGrey->activeSelf(), saved.gold < 3000);
        }

        ASSERT_TRUE(TapButton("closeVehicles"));
        Frames(2);
        EXPECT_FALSE(core->vehicleMenu);
        EXPECT_TRUE(core->cityUI->object().activeSelf());
        EXPECT_EQ(StreetModel(), "Vehicle_" + std::to_string(c.after));
    }
}

// Adverts: each counts on the meter (a third after one, in float), the third
// at vehicle 0 gives vehicle 1 and the count starts again at 0 of 5. Adverts
// watched and then a purchase carry on towards the following vehicle.
TEST_F(VehicleMenuTest, AdvertsWinTheNextVehicle) {
    VehicleMenu& menu = OpenMenu();
    int suggested = 0;
    for (const SdkEvent& e : EventLog::Events())
        suggested += e.kind == "design" && e.name == "Rewarded:vehicle:Suggested:4";
    EXPECT_EQ(suggested, 1);
    EXPECT_EQ(ReadSave().firstVehicleMenu, 1);
    EXPECT_EQ(menu.rewardTxt->text, "0/3");

    // While the advert plays, the menu's buttons under it take no press.
    ASSERT_TRUE(TapButton("rewardVehicle"));
    Frames(2);
    EXPECT_FALSE(TapButton("purchaseVehicle"));
    EXPECT_FALSE(TapButton("closeVehicles"));
    Seconds(1.1f);
    ASSERT_TRUE(TapButton("adClose"));
    Frames(2);
    EXPECT_EQ(menu.rewardTxt->text, "1/3");
    EXPECT_NEAR(menu.rewardFill->fillAmount, 1.0f / 3, 1e-4);
    WatchAdvert();
    WatchAdvert();
    EXPECT_EQ(ReadSave().currentVehicle, 1);
    EXPECT_EQ(ReadSave().vehicleReward, 0);
    EXPECT_EQ(menu.rewardTxt->text, "0/5");
    EXPECT_EQ(menu.rewardFill->fillAmount, 0);
    EXPECT_EQ(ModelName(menu.selectedVehicle.get()), "Vehicle_1");

    SaveData twoWatched;
    twoWatched.vehicleReward = 2;
    twoWatched.gold = 2000;
    VehicleMenu& again = OpenMenu(twoWatched);
    ASSERT_TRUE(TapButton("purchaseVehicle"));
    Frames(2);
    EXPECT_EQ(ReadSave().currentVehicle, 1);
    EXPECT_EQ(again.rewardTxt->text, "2/5");
}

// The button opens nothing while it is locked. The road goes by at 0.42 a
// second and jumps back by one repeat once past its end.
TEST_F(VehicleMenuTest, LockedButtonAndTheRoad) {
    LaunchWith({});
    SetVehiclesButton(true);
    core->ButtonClick("cityBtn1", nullptr);
    EXPECT_FALSE(core->vehicleMenu);

    SetVehiclesButton(false);
    core->ButtonClick("cityBtn1", nullptr);
    ASSERT_TRUE(core->vehicleMenu);
    Object& road = *Menu().chunk0;
    const float start = road.transform().localPosition().x;
    Seconds(1);
    EXPECT_NEAR(road.transform().localPosition().x, start - 0.42f, 0.02f);
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        const float x = road.transform().localPosition().x;
        ASSERT_GE(x, VehicleMenu::kRoadWrap - 0.01f);
        ASSERT_LE(x, VehicleMenu::kRoadRestart);
    }
}

// Saves the menu never writes: a vehicle past the last or below the first,
// and more adverts counted than any vehicle needs. The street shows a vehicle
// from the launch on; the menu brings the numbers into range, never goes past
// the last vehicle, and an advert paid there changes nothing.
TEST_F(VehicleMenuTest, OutOfRangeSaves) {
    struct Case {
        int vehicle, reward;
        int shown;
        const char* meter;
    };
    for (const Case& c : {Case{3, 0, 2, ""}, Case{-1, 0, 0, "0/3"}, Case{0, 99, 0, "2/3"}, Case{1, -4, 1, "0/5"}}) {
        SCOPED_TRACE(std::to_string(c.vehicle) + " " + std::to_string(c.reward));
        SaveData record;
        record.currentVehicle = c.vehicle;
        record.vehicleReward = c.reward;
        record.gold = 100000;
        LaunchWith(record);
        EXPECT_EQ(StreetModel(), "Vehicle_" + std::to_string(c.shown));
        SetVehiclesButton(false);
        core->ButtonClick("cityBtn1", nullptr);
        ASSERT_TRUE(core->vehicleMenu);
        VehicleMenu& menu = Menu();
        EXPECT_EQ(ReadSave().currentVehicle, c.shown);
        EXPECT_EQ(ModelName(menu.selectedVehicle.get()), "Vehicle_" + std::to_string(c.shown));
        if (c.shown == Vehicle::kLastVehicle) {
            EXPECT_FALSE(menu.purchaseBtn->activeSelf());
            EXPECT_TRUE(menu.btn1->comingSoon->activeSelf());
            core->GiveReward("vehicle", true);  // a late payment
            menu.PurchaseVehicle();             // a press in the frame the button went
            EXPECT_EQ(ReadSave().currentVehicle, Vehicle::kLastVehicle);
            EXPECT_EQ(ReadSave().gold, 100000);
            continue;
        }
        EXPECT_EQ(menu.rewardTxt->text, c.meter);
        EXPECT_LE(menu.rewardFill->fillAmount, 1.0f);
        if (c.reward == 99) {
            WatchAdvert();
            EXPECT_EQ(ReadSave().currentVehicle, 1);
            EXPECT_EQ(ReadSave().vehicleReward, 0);
        }
    }
}

}  // namespace
}  // namespace ravel::game::test
