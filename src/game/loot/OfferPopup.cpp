/*
 * Shows the card that lends a gun for an advert, and settles the street once the card goes. Open
 * decides whether a card is due, stores isPre and starts the pop-in, the pulse and the timer for
 * the decline button. A paid advert comes in through UseItem, which lends the gun and then calls
 * Close; declining calls Close directly. Close therefore serves both outcomes and tells them apart
 * after a street by gv::laserRounds.
 */
#include "game/loot/OfferPopup.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Gun.h"
#include "game/combat/GunBase.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/ScreenMotion.h"
#include "game/services/Ads.h"
#include "game/services/MaxMediation.h"

namespace ravel::game {

namespace {

void ShowCrosshair(bool on) {
    if (gv::core && gv::core->touchDragger) gv::core->touchDragger->object().SetActive(on);
}

void ShowAimLine(bool on) {
    LevelRunner* street = LevelRunner::Current();
    if (street && street->gun && street->gun->gunLine) street->gun->gunLine->SetActive(on);
}

void TakeGunIntoUse() {
    LevelRunner* street = LevelRunner::Current();
    if (street && street->gun) street->gun->SetGunType();
}

}  // namespace

void OfferPopup::Reflect(TypeBuilder& t) {
    t.Reference("noThanksBtn", &OfferPopup::noThanksBtn)
        .Reference("titleTxt", &OfferPopup::titleTxt)
        .Reference("okBtnTxt", &OfferPopup::okBtnTxt)
        .Reference("noThanksTxt", &OfferPopup::noThanksTxt)
        .Reference("gun", &OfferPopup::gun)
        .Reference("pulser", &OfferPopup::pulser)
        .Reference("container", &OfferPopup::container);
    t.Method("ShowNoThanks", &OfferPopup::ShowNoThanks).Method("Pulse", &OfferPopup::Pulse);
}

void OfferPopup::Open(bool isPre_) {
    SaveData& sd = pd::saveData();
    Log::Info("OFFER OPEN CHECK: " + std::to_string(sd.gunStatus.Get(gunID)) + "  " + std::to_string(sd.offeredCount));
    if (IsOpen()) return;  // one card at a time
    if (isPre_) {
        // Starting from 0, five calls raise the count to 5 and return without a card; the sixth
        // finds 5, sets it back to 0 and goes on. Each change is saved, so the count carries over
        // between sessions.
        if (sd.offeredCount < kStartsBetween) {
            sd.offeredCount += 1;
            pd::save();
            return;
        }
        sd.offeredCount = 0;
        pd::save();
    }
    ShowCrosshair(false);
    // Over whichever screen it comes on (the street-complete screen is built
    // later); the advert and its notices stay above, on their own canvas.
    object().SetAsLastSibling();
    object().SetActive(true);
    if (noThanksBtn) noThanksBtn->SetActive(false);
    // Set only after the early returns, so a call that shows nothing cannot change which kind of
    // offer an open card stands for.
    isPre = isPre_;
    const char* title = isPre ? "tryLaser" : "threeMore";
    const char* ok = isPre ? "use" : "keep";
    const char* no = isPre ? "noThanks" : "loseIt";
    if (titleTxt) Localizer::str(titleTxt.get(), title, "", false);
    if (okBtnTxt) Localizer::str(okBtnTxt.get(), ok, "", false);
    if (noThanksTxt) Localizer::str(noThanksTxt.get(), no, "", false);
    if (isPre) ShowAimLine(false);
    Ads::LogRewarded(isPre ? "offer" : "offerPost", "Suggested");

    if (container) {
        // A pop-in still running from an earlier opening would go on changing the scale, so it is
        // cancelled before the card starts again from nothing.
        Tweens::Cancel(*container);
        container->transform().SetLocalScale(Vec3::One() * 0.0f);
        Tweens::Scale(*container, Vec3::One(), kPopSeconds).SetEase(Ease::OutBack);
    }
    if (gun) {
        gun->SetGun(gunID);
        if (GunBase* model = gun->GetGun()) model->ToggleBlack(false);  // lent, owned or not: in its colours
    }
    // Drops a timer left from before, so the decline button gets its full two seconds from this
    // opening.
    CancelInvoke(&OfferPopup::ShowNoThanks);
    Invoke(&OfferPopup::ShowNoThanks, kNoThanksDelay);
    Pulse();
    // The banner stays away while the card shows; the banner loop brings it back.
    if (gv::core && gv::core->Max) gv::core->Max->HideBanner();
}

void OfferPopup::UseItem() {
    if (!IsOpen()) return;  // paid after the card went: nothing to lend
    Log::Info("OFFER GUN LENT " + std::to_string(gunID));
    // The lent id is set before the street's gun is set up again, and laserRounds before Close,
    // which would take a 0 after a street as a refusal and give the lent gun back.
    gv::tempOfferGunID = gunID;
    TakeGunIntoUse();
    if (!isPre) gv::laserRounds = kPostRounds;
    Close();
}

// The open check makes a second call do nothing, so the boss intro or the progress check is not
// started twice for one card.
void OfferPopup::Close() {
    if (!IsOpen()) return;
    object().SetActive(false);
    CancelInvoke(&OfferPopup::ShowNoThanks);
    KillPulse();
    LevelRunner* street = LevelRunner::Current();
    if (isPre) {
        // The boss street's intro waits for the card only when the retry
        // skipped it; a first try has already started it.
        const bool boss = street && street->isBoss;
        // A boss street gets no crosshair from here, while the aim line comes back on either kind
        // of street.
        if (!boss) ShowCrosshair(true);
        ShowAimLine(true);
        if (boss && gv::didRetry && gv::core && gv::core->home) gv::core->home->ContinueBoss();
    } else {
        // Accepting has already set laserRounds to 3, so a 0 here means the offer was turned down.
        if (gv::laserRounds == 0) {
            gv::tempOfferGunID = -1;  // declined: the player's own gun, at once
            TakeGunIntoUse();
        }
        if (gv::core && gv::core->levelComplete) gv::core->levelComplete->CheckProgress();
    }
    if (gv::core && gv::core->Max) gv::core->Max->ShowBanner();
}

void OfferPopup::ShowNoThanks() {
    if (noThanksBtn) noThanksBtn->SetActive(true);
}

void OfferPopup::Pulse() { ScreenMotion::kPulse.Beat(*this, &OfferPopup::Pulse, pulser.get()); }

// Names the same method and object that Pulse hands to Beat; the two calls have to be changed
// together.
void OfferPopup::KillPulse() { ScreenMotion::kPulse.Kill(*this, &OfferPopup::Pulse, pulser.get()); }

bool OfferPopup::Settled() const {
    // Without a container nothing pops in, so being open is enough. Otherwise the scale must be
    // within 0.0001 of 1: a card at 0.9 has not settled.
    if (!IsOpen() || !container) return IsOpen();
    return std::abs(container->transform().localScale().x - 1) < 1e-4f;
}

// Open hides the crosshair once; this hides it again whenever something else has turned it on.
void OfferPopup::Update() {
    if (gv::core && gv::core->touchDragger && gv::core->touchDragger->object().activeSelf()) ShowCrosshair(false);
}

}  // namespace ravel::game
