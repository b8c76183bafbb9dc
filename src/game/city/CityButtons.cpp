#include "game/city/CityButtons.h"

#include "engine/core/World.h"
#include "game/city/City.h"
#include "game/city/CityMenuBtn.h"
#include "game/city/CityUI.h"
#include "game/city/VehicleMenu.h"
#include "game/combat/AutoAimToggle.h"
#include "game/controller/ButtonRows.h"
#include "game/core/MainUI.h"
#include "game/level/MiniCar.h"
#include "game/loot/GunsMenu.h"
#include "game/safehouse/SafeHouseLiveUI.h"

namespace ravel::game {

using namespace rows;

namespace {

// A menu template built under the HUD at its origin, and its screen; null when
// the template or the screen is missing (the copier logs an unknown name).
template <class T>
T* BuildMenu(Core& c, const char* name) {
    if (!c.mainUI) return nullptr;
    Object* menu = c.Instant(name, &c.mainUI->object(), {0, 0, 0}, {1, 1, 1}, {0, 0, 0});
    return menu ? menu->GetComponent<T>() : nullptr;
}

// The city menu button at index is there and its lock overlay is hidden.
bool CityMenuUnlocked(Core& c, size_t index) {
    if (!c.cityUI || c.cityUI->cityMenuBtns.size() <= index) return false;
    const CityMenuBtn* button = c.cityUI->cityMenuBtns[index].get();
    return button && !(button->locked && button->locked->activeSelf());
}

}  // namespace

void AddCityButtons(ButtonTable& t) {
    t.AddDown("drive", {kNoHaptic, nullptr, [](Core& c, ButtonCore*) {
                            if (c.city) {
                                c.city->driving = true;
                                if (c.city->vehicle) c.city->vehicle->isDriving = true;
                            }
                            if (c.cityUI) c.cityUI->DriveDown();
                        }});

    t.AddClick("play", {kSelection, nullptr, [](Core& c, ButtonCore*) { c.PlayNextLevel(); }});
    t.AddClick("tapToPlay", {kSelection, nullptr, On<&Core::cityUI, &CityUI::PlaySelected>});
    t.AddClick("toggleAim", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                 if (c.cityUI && c.cityUI->autoAim) c.cityUI->autoAim->ToggleAim();
                             }});
    t.AddClick("tutorialSafeHouse", {kSelection, nullptr, On<&Core::cityUI, &CityUI::TutorialClose>});
    // The three menu buttons: guns, vehicles (while unlocked), the safe house (while unlocked).
    t.AddClick("cityBtn0", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                if (c.gunMenu) return;  // one menu at a time (a second tap in the same frame)
                                c.gunMenu = BuildMenu<GunsMenu>(c, "GunMenu");
                                if (c.gunMenu) c.gunMenu->Open();
                            }});
    t.AddClick("cityBtn1", {kSelection, [](Core& c, ButtonCore*) { return CityMenuUnlocked(c, 1); },
                            [](Core& c, ButtonCore*) { VehicleMenu::Show(c); }});
    t.AddClick("cityBtn2", {kSelection, [](Core& c, ButtonCore*) { return CityMenuUnlocked(c, 0); },
                            [](Core& c, ButtonCore*) {
                                if (c.cityUI) c.cityUI->TutorialClose();
                                if (c.safeHouseLive) c.safeHouseLive->Open();
                            }});

    // The vehicles menu
    t.AddClick("closeVehicles", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                     if (!c.vehicleMenu) return;
                                     c.vehicleMenu->Close();
                                     Destroy(&c.vehicleMenu->object());
                                 }});
    t.AddClick("purchaseVehicle", {kSelection, nullptr, On<&Core::vehicleMenu, &VehicleMenu::PurchaseVehicle>});
    t.AddClick("rewardVehicle", {kSelection, nullptr, On<&Core::vehicleMenu, &VehicleMenu::RewardVehicle>});
}

void AddCityRewards(RewardTable& r) { r.Add("vehicle", Pay<&Core::vehicleMenu, &VehicleMenu::RewardGiven>); }

}  // namespace ravel::game
