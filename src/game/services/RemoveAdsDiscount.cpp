/*
 * Runs the offer's screen. Open starts two things that go on by themselves, the repeating pulse
 * and the delayed decline button, and Close stops both before it hides the object.
 */
#include "game/services/RemoveAdsDiscount.h"

#include "game/core/ScalePulse.h"
#include "game/services/StoreCore.h"

namespace ravel::game {

namespace {

// Swells from 0.9 and is left, once closed, at the top of the swell.
constexpr ScalePulse kPulse{.from = 0.9f, .to = 0.99f, .seconds = 0.05f, .loops = 2, .every = 0.75f, .rest = 0.99f};

}  // namespace

void RemoveAdsDiscount::Reflect(TypeBuilder& t) {
    t.Reference("pulser", &RemoveAdsDiscount::pulser)
        .Required()
        .Reference("discountNoBtn", &RemoveAdsDiscount::discountNoBtn)
        .Required()
        .Reference("priceTxt", &RemoveAdsDiscount::priceTxt)
        .Required()
        .Reference("priceDiscountTxt", &RemoveAdsDiscount::priceDiscountTxt)
        .Required()
        .Method("ShowNo", &RemoveAdsDiscount::ShowNo)
        .Method("Pulse", &RemoveAdsDiscount::Pulse);
}

void RemoveAdsDiscount::Open() {
    object().SetActive(true);
    Pulse();
    if (discountNoBtn) discountNoBtn->SetActive(false);
    // Drops a call left from an earlier opening. If the offer opened at 0 s and again at 1.5 s,
    // the old call would show the button at 2 s, only 0.5 s into the second opening.
    CancelInvoke(&RemoveAdsDiscount::ShowNo);
    Invoke(&RemoveAdsDiscount::ShowNo, kShowNoDelay);
    // Read at each opening, so prices that the store has received since the last one appear.
    SetPrices();
}

void RemoveAdsDiscount::Close() {
    KillPulse();
    CancelInvoke(&RemoveAdsDiscount::ShowNo);
    object().SetActive(false);
}

void RemoveAdsDiscount::ShowNo() {
    if (discountNoBtn) discountNoBtn->SetActive(true);
}

void RemoveAdsDiscount::SetPrices() {
    if (priceTxt) priceTxt->text = StoreCore::GetPriceOfItem(StoreCore::RemoveAdsIAP);
    if (priceDiscountTxt) priceDiscountTxt->text = StoreCore::GetPriceOfItem(StoreCore::RemoveAdsIAP_Discount);
}

// Beat is handed this same method so that it can call for the next beat; KillPulse names the same
// method and object to end the chain.
void RemoveAdsDiscount::Pulse() { kPulse.Beat(*this, &RemoveAdsDiscount::Pulse, pulser.get()); }

void RemoveAdsDiscount::KillPulse() { kPulse.Kill(*this, &RemoveAdsDiscount::Pulse, pulser.get()); }

}  // namespace ravel::game
