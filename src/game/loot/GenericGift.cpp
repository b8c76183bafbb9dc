/*
 * Runs a cash gift from showing it to paying it. Open stores the amount and type and shows the
 * popup; Collect pays the stored amount and calls Close, which hides the popup and uses the stored
 * type to choose which screen carries on.
 */
#include "game/loot/GenericGift.h"

#include "engine/core/Log.h"
#include "game/city/CityUI.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/SaveQuestion.h"

namespace ravel::game {

void GenericGift::Reflect(TypeBuilder& t) {
    t.Reference("pulser", &GenericGift::pulser)
        .Reference("rewardAmtTxt", &GenericGift::rewardAmtTxt)
        .Reference("titleTxt", &GenericGift::titleTxt);
    t.Method("Pulse", &GenericGift::Pulse);
}

void GenericGift::Open(int amt, const std::string& titleKey, int typer) {
    _type = typer;
    SaveData& sd = pd::saveData();
    if (_type == 1) {
        // The road counters move on opening, not on collecting, so the save at the end of Open
        // already holds them even if the gold is never collected.
        sd.milesLeft = kMilesToNext;
        gv::CountUp(sd.roadsFinished);
    }
    if (rewardAmtTxt) rewardAmtTxt->text = "$" + std::to_string(amt);
    savedAmt = amt;
    if (titleTxt) Localizer::str(titleTxt.get(), titleKey);
    object().SetActive(true);
    object().SetAsLastSibling();  // over the screen that gave it
    Pulse();
    pd::save();
}

void GenericGift::Pulse() { kPulse.Beat(*this, &GenericGift::Pulse, pulser.get()); }
void GenericGift::KillPulse() { kPulse.Kill(*this, &GenericGift::Pulse, pulser.get()); }

void GenericGift::Collect() {
    if (!IsOpen()) return;  // one payment a gift, whatever taps follow
    gv::AddGold(savedAmt);
    gv::core->UpdateCoins();
    pd::save();
    // Hiding the object is what makes IsOpen false, so a second tap stops at the guard above.
    Close();
}

void GenericGift::Close() {
    KillPulse();
    Log::Info("CLOSE GENERIC GIFT " + std::to_string(_type));
    // Hidden first: the moral question asks whether the gift is still open.
    object().SetActive(false);
    // A type other than 0 or 1 just hides the popup and tells no other screen.
    if (_type == 0) {
        if (gv::core->saveQuestion) gv::core->saveQuestion->CloseA();
    } else if (_type == 1) {
        Log::Info("MILES RESEET");
        if (gv::core->cityUI) gv::core->cityUI->ResetMiles();
    }
}

}  // namespace ravel::game
