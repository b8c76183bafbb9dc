/*
 * Offers the second chance and settles it. Open fills in the screen and starts two delayed calls:
 * one brings up the refusal button, the other ends the offer. EndRewardTimer tells the street that
 * the survivor is lost, GiveReward that the advert was paid; both finish in Close, which cancels
 * the delayed calls so that the timer cannot settle an offer already taken.
 */
#include "game/outcomes/RetryReward.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/ScreenMotion.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "game/services/Ads.h"

namespace ravel::game {

void RetryReward::Reflect(TypeBuilder& t) {
    t.Reference("btn", &RetryReward::btn)
        .Reference("titleTxt", &RetryReward::titleTxt)
        .Reference("bkgd", &RetryReward::bkgd)
        .Reference("fill", &RetryReward::fill)
        .Reference("noThanksBtn", &RetryReward::noThanksBtn)
        .Reference("noThanksTxt", &RetryReward::noThanksTxt)
        .Reference("headRef", &RetryReward::headRef)
        .Reference("head", &RetryReward::head)
        .Reference("headHolder", &RetryReward::headHolder)
        .Reference("dogRef", &RetryReward::dogRef)
        .Reference("catRef", &RetryReward::catRef);
    t.Method("EndRewardTimer", &RetryReward::EndRewardTimer)
        .Method("Pulse", &RetryReward::Pulse)
        .Method("DelayedNoThanks", &RetryReward::DelayedNoThanks);
}

void RetryReward::Open() {
    // ShowPortrait only switches a picture on, so one left from an earlier opening has to be
    // hidden first.
    for (Object* animal : {dogRef.get(), catRef.get()})
        if (animal) animal->SetActive(false);
    object().SetActive(true);
    if (noThanksBtn) noThanksBtn->SetActive(false);
    Retry::HideCrosshairAndMoney();
    if (btn) ScreenMotion::PopIn(*btn, 1, 0.5f);
    if (titleTxt) ScreenMotion::PopIn(titleTxt->object(), ScreenMotion::kTextScale, 0.4f);
    const int cash = gv::core->home->savedMoneyAmount;
    if (noThanksTxt) Localizer::str(noThanksTxt.get(), "loseCash", std::to_string(cash), false);
    Ads::LogRewarded("retryGrab", "Suggested");
    ShowPortrait();
    Invoke(&RetryReward::Pulse, 1.15f);
    if (bkgd) ScreenMotion::Dim(*bkgd, 0, 0.8f, 0.4f);
    if (fill) {
        fill->fillAmount = 1;
        // Runs for the same kTimer as EndRewardTimer below, so the ring is empty just as the offer
        // ends.
        Tweens::Fill(*fill, 0, kTimer);
    }
    if (headHolder) {
        // A rocking left from an earlier opening is stopped first. The head starts at -15 degrees
        // and swings to 15 in 0.5 s, so there and back takes a second; the loop has no end of its
        // own, and Close cancels it.
        Tweens::Cancel(*headHolder);
        headHolder->transform().SetLocalEulerAngles({0, 0, -15});
        Tweens::RotateLocal(*headHolder, {0, 0, 15}, 0.5f).SetEase(Ease::InOutQuad).SetLoopPingPong();
    }
    Invoke(&RetryReward::DelayedNoThanks, kNoThanksDelay);
    Invoke(&RetryReward::EndRewardTimer, kTimer);
}

// The survivor's own head, copied into the portrait; a cat's or a dog's
// picture for an animal.
void RetryReward::ShowPortrait() {
    // A copy belongs to one opening; without this the old heads would pile up in the portrait.
    if (head) Destroy(head.get());
    head = nullptr;
    LevelRunner* street = LevelRunner::Current();
    const RunningMan* man = street ? street->runningMan.get() : nullptr;
    if (man && man->head && headRef) {
        Object* copy = World::Current().Instantiate(man->head->object(), headRef->parent());
        Util::MirrorRef(*copy, *headRef);
        // Switched on explicitly, so the portrait shows even if the street's head was hidden.
        copy->SetActive(true);
        head = copy;
    } else if (man && man->isCat) {
        if (catRef) catRef->SetActive(true);
    } else if (dogRef) {
        // The dog's picture also serves when there is no street or no survivor.
        dogRef->SetActive(true);
    }
}

void RetryReward::DelayedNoThanks() {
    if (noThanksBtn) noThanksBtn->SetActive(true);
}

void RetryReward::EndRewardTimer() {
    if (!object().activeSelf()) return;  // the timer and the button, whichever comes first
    if (LevelRunner* street = LevelRunner::Current()) street->EndGrabNoReward(false);
    Close();
}

void RetryReward::GiveReward() {
    Log::Info("SECOND CHANCE TAKEN");
    if (LevelRunner* street = LevelRunner::Current()) street->EndGrabYesReward();
    Close();
}

void RetryReward::Close() {
    if (headHolder) Tweens::Cancel(*headHolder);
    object().SetActive(false);
    KillPulse();
    CancelInvoke(&RetryReward::EndRewardTimer);
    CancelInvoke(&RetryReward::DelayedNoThanks);
}

void RetryReward::Pulse() { ScreenMotion::kPulse.Beat(*this, &RetryReward::Pulse, btn.get()); }

void RetryReward::KillPulse() { ScreenMotion::kPulse.Kill(*this, &RetryReward::Pulse, btn.get()); }

// Unlike Retry's, this step keeps the HUD money hidden as well as the crosshair.
void RetryReward::FixedUpdate() { Retry::HideCrosshairAndMoney(); }

}  // namespace ravel::game
