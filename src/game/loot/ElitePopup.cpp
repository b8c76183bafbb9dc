/*
 * Shows a one-time notice over the city screen, controlled by a flag in the save record. OpenIfDue
 * tests the flag and calls Open, which grows the card from nothing and schedules ShowOk; ShowOk
 * then reveals the button and starts its beat. Close undoes all of this and brings back the play
 * prompt that Open hid.
 */
#include "game/loot/ElitePopup.h"

#include "engine/tween/Tweens.h"
#include "game/city/CityUI.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/outcomes/ScreenMotion.h"

namespace ravel::game {

namespace {

void ShowPlayPrompt(bool on) {
    CityUI* city = gv::core ? gv::core->cityUI.get() : nullptr;
    if (city && city->tapToPlayTxt) city->tapToPlayTxt->object().SetActive(on);
}

}  // namespace

void ElitePopup::Reflect(TypeBuilder& t) {
    t.Reference("pulser", &ElitePopup::pulser).Reference("container", &ElitePopup::container);
    t.Method("ShowOk", &ElitePopup::ShowOk).Method("Pulse", &ElitePopup::Pulse);
}

bool ElitePopup::OpenIfDue() {
    SaveData& sd = pd::saveData();
    if (sd.firstElite != 0 || sd.hiddenLevelID < kFromLevel || IsOpen()) return false;
    // Marked and saved before the card appears, so a game that ends with the notice still up does
    // not show it again.
    sd.firstElite = 1;
    pd::save();
    Open();
    return true;
}

void ElitePopup::Open() {
    object().SetActive(true);
    if (pulser) pulser->SetActive(false);
    if (container) {
        Tweens::Cancel(*container);
        container->transform().SetLocalScale(Vec3::One() * 0.0f);
        Tweens::Scale(*container, Vec3::One(), 0.3f).SetEase(Ease::OutBack);
    }
    ShowPlayPrompt(false);
    // Opening again restarts the wait instead of leaving two ShowOk calls pending.
    CancelInvoke(&ElitePopup::ShowOk);
    Invoke(&ElitePopup::ShowOk, kOkDelay);
}

void ElitePopup::ShowOk() {
    if (pulser) pulser->SetActive(true);
    Pulse();
}

void ElitePopup::Pulse() { ScreenMotion::kPulse.Beat(*this, &ElitePopup::Pulse, pulser.get()); }

void ElitePopup::KillPulse() { ScreenMotion::kPulse.Kill(*this, &ElitePopup::Pulse, pulser.get()); }

void ElitePopup::Close() {
    // Without this a stray call would switch the play prompt on while no notice had hidden it.
    if (!IsOpen()) return;
    CancelInvoke(&ElitePopup::ShowOk);
    KillPulse();
    ShowPlayPrompt(true);
    object().SetActive(false);
}

}  // namespace ravel::game
