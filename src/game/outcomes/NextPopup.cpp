/*
 * Plays the short transition into the next street. Open starts the animations and darkens the
 * background; the end of that tween runs FadeIn, which changes the street under cover of black,
 * and FadeBack then clears the black and closes. A missing background skips the fades but not the
 * change of street.
 */
#include "game/outcomes/NextPopup.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/outcomes/ScreenMotion.h"

namespace ravel::game {

void NextPopup::Reflect(TypeBuilder& t) {
    t.Reference("hand", &NextPopup::hand)
        .Reference("circle", &NextPopup::circle)
        .Reference("nextBtn", &NextPopup::nextBtn)
        .Reference("cashTxt", &NextPopup::cashTxt)
        .Reference("titleTxt", &NextPopup::titleTxt)
        .Reference("bkgd", &NextPopup::bkgd);
    t.Method("Pulse", &NextPopup::Pulse).Method("FadeBack", &NextPopup::FadeBack);
}

void NextPopup::Open() {
    object().SetActive(true);
    if (circle) ScreenMotion::PopIn(*circle, 1, 0);
    if (hand) {
        hand->transform().SetLocalPosition({0.009f, 0.174f, 0.236f});
        Tweens::MoveLocal(*hand, {0.004f, 0.029f, -0.349f}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f);
    }
    if (cashTxt) {
        // Range leaves out its upper bound, so the added 1 lets 99 come up: the draw runs from 50
        // to 99.
        cashTxt->text = "$" + std::to_string(Random::Range(kCashMin, kCashMax + 1));
        ScreenMotion::PopIn(cashTxt->object(), ScreenMotion::kTextScale, 0.7f);
    }
    if (titleTxt) ScreenMotion::PopIn(titleTxt->object(), ScreenMotion::kTextScale, 0.4f);
    if (nextBtn) ScreenMotion::PopIn(*nextBtn, 1, 0.8f);
    Invoke(&NextPopup::Pulse, 1.15f);
    if (bkgd) {
        ScreenMotion::Dim(*bkgd, 0, 1, 0.3f).SetOnComplete(*this, &NextPopup::FadeIn);
    } else {
        FadeIn();
    }
}

void NextPopup::FadeIn() {
    gv::core->AutoNext();
    // Black holds for 0.1 s and fades for 0.3 s, so the popup closes about 0.4 s after the street
    // changed.
    Invoke(&NextPopup::FadeBack, 0.1f);
}

void NextPopup::FadeBack() {
    if (!bkgd) {
        Close();
        return;
    }
    Tweens::Alpha(*bkgd, 0, 0.3f).SetOnComplete(*this, &NextPopup::Close);
}

void NextPopup::Close() {
    KillPulse();
    CancelInvoke(&NextPopup::FadeBack);
    object().SetActive(false);
}

void NextPopup::Pulse() { ScreenMotion::kPulse.Beat(*this, &NextPopup::Pulse, nextBtn.get()); }

void NextPopup::KillPulse() { ScreenMotion::kPulse.Kill(*this, &NextPopup::Pulse, nextBtn.get()); }

}  // namespace ravel::game
