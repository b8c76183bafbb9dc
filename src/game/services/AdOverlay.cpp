/*
 * Copies the ad network's state onto the banner, the full-screen advert, its close button and its
 * countdown once a frame, touching a part only when its state differs. The same pass follows the
 * finger, and TakesClick answers from what the last Update saw, while IsAdvertUp and CanClose ask
 * the network directly.
 */
#include "game/services/AdOverlay.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

void AdOverlay::Reflect(TypeBuilder& t) {
    t.Reference("banner", &AdOverlay::banner).Reference("fullScreen", &AdOverlay::fullScreen);
    t.Reference("countdownTxt", &AdOverlay::countdownTxt).Reference("closeBtn", &AdOverlay::closeBtn);
}

bool AdOverlay::IsAdvertUp() { return AdNetwork::showing().format != AdNetwork::Format::None; }

bool AdOverlay::CanClose() { return IsAdvertUp() && AdNetwork::showing().closable; }

// The flag can be left over from an advert that closed after the last Update, so the advert must
// still be up as well.
bool AdOverlay::TakesClick() { return IsAdvertUp() && freeOfFingers_; }

void AdOverlay::Update() {
    if (banner && banner->activeSelf() != AdNetwork::IsBannerShown()) banner->SetActive(AdNetwork::IsBannerShown());
    const AdNetwork::Showing& on = AdNetwork::showing();
    const bool up = on.format != AdNetwork::Format::None;
    if (fullScreen && fullScreen->activeSelf() != up) fullScreen->SetActive(up);
    // A press that began before this frame's look went elsewhere, or is the
    // finger that was down when the advert came up.
    const bool fingerDown = EventSystem::Current().pressed();
    if (!up) {
        // No running countdown matches -1, so the next advert writes its text afresh.
        shownSeconds_ = -1;
        wasUp_ = freeOfFingers_ = false;
        return;
    }
    // A finger already down in the advert's first frame leaves the flag false until a frame sees
    // it lifted; from then on it stays true until the advert goes.
    if (!wasUp_) freeOfFingers_ = !fingerDown;
    else if (!fingerDown) freeOfFingers_ = true;
    wasUp_ = true;
    if (closeBtn && closeBtn->activeSelf() != on.closable) closeBtn->SetActive(on.closable);
    // Rounded up, so 4.2 seconds reads 5 and 0 appears only when the time has run out.
    const int seconds = static_cast<int>(std::ceil(on.secondsLeft));
    if (!countdownTxt || (seconds == shownSeconds_ && on.earned == shownEarned_)) return;
    shownSeconds_ = seconds;
    shownEarned_ = on.earned;
    const bool rewarded = on.format == AdNetwork::Format::Rewarded;
    if (rewarded && on.earned) Localizer::str(countdownTxt, "adRewardEarned", "", false);
    else if (seconds > 0)
        Localizer::str(countdownTxt, rewarded ? "adRewardIn" : "adClosesIn", std::to_string(seconds), false);
    else countdownTxt->text.clear();
}

}  // namespace ravel::game
