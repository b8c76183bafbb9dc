/*
 * Runs the guns menu: opening hides the street and the city screen, sets up the buttons and shows
 * the saved gun, and a press then comes in through SelectGun. That press shows and saves a new
 * choice, closes the menu for the next road when the gun was already chosen, or goes on to
 * SelectReward for an advert. gunRewardID carries the gun from the advert request to
 * GiveGunReward, which counts the payment. MakeBtns has to run before the first SelectGun, which
 * finds buttons by index and by myID.
 */
#include "game/loot/GunsMenu.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/city/CityUI.h"
#include "game/combat/Gun.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunList.h"
#include "game/loot/GunRatings.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

void Say(Text* text, const std::string& key) {
    if (text) Localizer::str(text, key, "", false);
}

}  // namespace

void GunsMenu::Reflect(TypeBuilder& t) {
    t.References("gunsDisplay", &GunsMenu::gunsDisplay)
        .Reference("gunMenuButtons", &GunsMenu::gunMenuButtons)
        .Reference("activeGun", &GunsMenu::activeGun)
        .Reference("gunNameTxt", &GunsMenu::gunNameTxt)
        .Reference("gunPowerTxt", &GunsMenu::gunPowerTxt)
        .Reference("gunSpeedTxt", &GunsMenu::gunSpeedTxt)
        .Reference("gunAmmoTxt", &GunsMenu::gunAmmoTxt);
}

void GunsMenu::Open() {
    SaveData& sd = pd::saveData();
    if (sd.firstGunMenu == 0) {
        GA::LogCustom("FirstGunMenuEnter", -1);
        sd.firstGunMenu = 1;
        pd::save();
    }
    object().SetActive(true);
    if (LevelRunner* street = LevelRunner::Current()) street->object().SetActive(false);
    if (gv::core && gv::core->cityUI) gv::core->cityUI->object().SetActive(false);
    MakeBtns();
    // The id passed is the saved gun itself, so without firstSet it would count as a second press
    // and close the menu at once.
    SelectGun(sd.currentGun, -1, true);
    Ads::LogRewarded("gunMenuGun", "Suggested");
}

void GunsMenu::MakeBtns() {
    // The children are read only while the list is empty, so later calls from GiveGunReward
    // refresh the same buttons instead of adding them twice.
    if (gunsDisplay.empty() && gunMenuButtons)
        for (Object* child : gunMenuButtons->children())
            if (GunMenuBtn* button = child->GetComponent<GunMenuBtn>()) gunsDisplay.emplace_back(button);
    for (size_t i = 0; i < gunsDisplay.size(); ++i) {
        if (!gunsDisplay[i]) continue;
        // rawID is the index in gunsDisplay. An empty slot still uses up its index, so SelectGun
        // can look a button up directly by rawID.
        gunsDisplay[i]->rawID = static_cast<int>(i);
        gunsDisplay[i]->SetDetails();
    }
}

GunMenuBtn* GunsMenu::ButtonFor(int id) const {
    for (const Ref<GunMenuBtn>& button : gunsDisplay)
        if (button && button->myID == id) return button.get();
    return nullptr;
}

void GunsMenu::SelectGun(int id, int rawID, bool firstSet) {
    if (!IsOpen()) return;  // a press in the frame the menu closed
    // Calls that are not presses pass -1 and so never reach the advert branch.
    const bool pressed = rawID >= 0 && rawID < static_cast<int>(gunsDisplay.size()) && gunsDisplay[rawID];
    if (pressed && gunsDisplay[rawID]->rewardMode) {
        SelectReward(id);
        return;
    }
    SaveData& sd = pd::saveData();
    id = GunList::Valid(id);
    if (id != GunList::Valid(sd.currentGun) || firstSet) {
        const GunListEntry& gun = GunList::Get(id);
        if (activeGun) {
            activeGun->SetGun(id);
            activeGun->SetEnableState(id);  // black while not owned
        }
        Say(gunNameTxt.get(), gun._name);
        Say(gunPowerTxt.get(), GetPowerString(gun.power));
        Say(gunSpeedTxt.get(), GetSpeedString(gun.fireRate));
        if (gunAmmoTxt) gunAmmoTxt->text = gun.ammo == GunListEntry::kUnlimitedAmmo ? "-" : std::to_string(gun.ammo);
        sd.currentGun = id;
        for (const Ref<GunMenuBtn>& button : gunsDisplay)
            if (button) button->SetSelected(button->myID == id);
        pd::save();
        return;
    }
    // The chosen gun pressed again: on to the next road with it.
    Close();
    Destroy(&object());
    if (gv::core && gv::core->cityUI) gv::core->cityUI->PlaySelected();
}

void GunsMenu::SelectReward(int selectedID) {
    // The range is tested before gunRewardID is set, so a bad id neither asks for an advert nor
    // replaces the gun remembered for a payment.
    if (selectedID < 0 || selectedID >= static_cast<int>(GunList::guns.size())) return;
    gunRewardID = selectedID;
    if (gv::core && gv::core->adsRef) gv::core->adsRef->ShowReward("gunMenuGun");
}

void GunsMenu::GiveGunReward() {
    if (gunRewardID < 0 || gunRewardID >= static_cast<int>(GunList::guns.size())) return;
    SaveData& sd = pd::saveData();
    const int watched = sd.gunReward.Get(gunRewardID) + 1;
    sd.gunReward.Set(gunRewardID, watched);
    Log::Info("GUN REWARD " + std::to_string(gunRewardID) + " " + std::to_string(watched));
    // The first payment stores 1 and only counts; the second stores 2, marks the gun as owned and
    // selects it. The -1 keeps this from asking for another advert, and firstSet keeps it from
    // closing the menu if the gun was already the current one.
    if (watched > 1) {
        sd.gunStatus.Set(gunRewardID, 1);
        SelectGun(gunRewardID, -1, true);
    }
    MakeBtns();  // saved by the payment's caller, as every reward is
}

void GunsMenu::Close() {
    if (!IsOpen()) return;
    if (LevelRunner* street = LevelRunner::Current()) street->SetActiveNow();
    if (gv::core && gv::core->cityUI) gv::core->cityUI->object().SetActive(true);
    object().SetActive(false);
    LevelRunner* street = LevelRunner::Current();
    // The street is active again by now, and its gun is set up anew because the choice may have
    // changed in the menu.
    if (street && street->gun) street->gun->SetGunType();
}

std::string GunsMenu::GetPowerString(int power) { return GunRating::Power(power).Paint(gunPowerTxt.get(), kLow); }

std::string GunsMenu::GetSpeedString(float rate) { return GunRating::Speed(rate).Paint(gunSpeedTxt.get(), kLow); }

}  // namespace ravel::game
