/*
 * Runs the full-house offer from opening to answer. Open raises open_, fills in the texts, starts
 * the pulse and books the late refusal button. Each answer then lowers the flag through Close and
 * hands control back to the intake, with GiveCash once room was gained or ContinueGive(false) when
 * it was not. Because the answers check open_ first, a second press or a late advert result
 * changes nothing.
 */
#include "game/safehouse/FullSafePopup.h"

#include <string>

#include "engine/core/Log.h"
#include "game/controller/Core.h"
#include "game/core/ScalePulse.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/localization/Localizer.h"
#include "game/safehouse/SafeHouseUI.h"
#include "game/services/Ads.h"

namespace ravel::game {

namespace {

constexpr ScalePulse kOfferPulse{.from = 1, .to = 1.1f, .seconds = 0.1f, .loops = 2, .every = 1.5f};
constexpr float kNoThanksAfter = 0.5f;

SafeHouseUI* Intake() { return gv::core ? gv::core->safeHouse.get() : nullptr; }

// The room grows by `rooms` places, kept within what the save can hold.
void AddRooms(int rooms) {
    SaveData& sd = pd::saveData();
    // The sum is made in 64 bits so it cannot overflow before the cap: 5 rooms on INT32_MAX - 10
    // give INT32_MAX - 8.
    sd.upgrade1 = static_cast<int32_t>(std::min<int64_t>(int64_t{sd.upgrade1} + rooms, INT32_MAX - 8));
}

}  // namespace

void FullSafePopup::Reflect(TypeBuilder& t) {
    t.Reference("pulser", &FullSafePopup::pulser)
        .Reference("noThanksBtn", &FullSafePopup::noThanksBtn)
        .Reference("infoTxt", &FullSafePopup::infoTxt)
        .Reference("priceTxt", &FullSafePopup::priceTxt);
    t.Method("Pulse", &FullSafePopup::Pulse).Method("ShowNoThanks", &FullSafePopup::ShowNoThanks);
}

void FullSafePopup::Open() {
    if (open_) return;
    open_ = true;
    Log::Info("FULL SAFE HOUSE: room for " + std::to_string(gv::GetMaxValue()));
    Ads::LogRewarded("maxPeople", "Suggested");
    object().SetActive(true);
    if (noThanksBtn) noThanksBtn->SetActive(false);
    if (infoTxt) Localizer::str(infoTxt.get(), "fullSafeBody", std::to_string(gv::GetMaxValue()));
    if (priceTxt) {
        priceTxt->text = std::to_string(kCashPrice);
        // Uses the same comparison as CashUsed, so the colour matches what a press will do: 99
        // gold is short, 100 is enough.
        priceTxt->color = Util::GetColor(pd::saveData().gold < kCashPrice ? "FF6B6B" : "FFC93C", 1);
    }
    Invoke(&FullSafePopup::ShowNoThanks, kNoThanksAfter);
    Pulse();
}

void FullSafePopup::GiveReward() {
    if (!open_) return;  // the popup has gone: nothing to pay for
    AddRooms(kAdvertRooms);
    Close();
    if (SafeHouseUI* intake = Intake()) intake->GiveCash();
    pd::save();
}

void FullSafePopup::CashUsed() {
    if (!open_) return;
    SaveData& sd = pd::saveData();
    if (sd.gold < kCashPrice) return;  // not enough: the popup stays
    sd.gold -= kCashPrice;
    if (gv::core) gv::core->UpdateCoins();
    AddRooms(1);
    // Closed before the intake goes on, so that an Open coming out of GiveCash would find open_
    // false and not be ignored.
    Close();
    if (SafeHouseUI* intake = Intake()) intake->GiveCash();
    pd::save();
}

void FullSafePopup::NoReward() {
    if (!open_) return;
    Close();
    if (SafeHouseUI* intake = Intake()) intake->ContinueGive(false);
}

void FullSafePopup::Close() {
    if (!open_) return;
    open_ = false;
    // Drops the pending ShowNoThanks, which could otherwise fire into a later opening and show the
    // button early.
    CancelInvoke();
    KillPulse();
    object().SetActive(false);
}

void FullSafePopup::Pulse() { kOfferPulse.Beat(*this, &FullSafePopup::Pulse, pulser.get()); }

void FullSafePopup::KillPulse() { kOfferPulse.Kill(*this, &FullSafePopup::Pulse, pulser.get()); }

void FullSafePopup::ShowNoThanks() {
    if (open_ && noThanksBtn) noThanksBtn->SetActive(true);
}

}  // namespace ravel::game
