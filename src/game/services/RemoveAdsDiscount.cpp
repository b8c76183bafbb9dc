/*
 * Runs the offer on two timers: one reveals the decline button once, the other lets Pulse call
 * itself again. Open starts both and fills in the prices; Close cancels both before hiding the
 * object.
 */
#include "game/services/RemoveAdsDiscount.h"

#include "engine/tween/Tweens.h"
#include "game/core/Util.h"
#include "game/services/StoreCore.h"

namespace ravel::game {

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
    // Drops a timer left from an earlier Open, which would otherwise reveal the button before the
    // full delay has passed.
    CancelInvoke(&RemoveAdsDiscount::ShowNo);
    Invoke(&RemoveAdsDiscount::ShowNo, kShowNoDelay);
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

void RemoveAdsDiscount::Pulse() {
    // Keeps a single chain of timers: a direct call, as from Open, while one is pending would
    // otherwise start a second chain.
    CancelInvoke(&RemoveAdsDiscount::Pulse);
    if (pulser) {
        Tweens::Cancel(*pulser);
        pulser->transform().SetLocalScale(Util::vect(0.9f));
        Tweens::Scale(*pulser, Util::vect(0.99f), 0.05f).SetLoopPingPong(2);
    }
    // Set even without a pulser, so the chain runs until KillPulse cancels it.
    Invoke(&RemoveAdsDiscount::Pulse, 0.75f);
}

void RemoveAdsDiscount::KillPulse() {
    CancelInvoke(&RemoveAdsDiscount::Pulse);
    if (!pulser) return;
    Tweens::Cancel(*pulser);
    // Rests the part at the pulse's upper size instead of wherever the cancelled tween left it.
    pulser->transform().SetLocalScale(Util::vect(0.99f));
}

}  // namespace ravel::game
