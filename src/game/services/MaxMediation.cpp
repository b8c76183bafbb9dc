/*
 * Stands between the game and the ad network. Begin names the units and registers the handlers, so
 * it has to run before any advert is asked for. Showing a full-screen advert puts up the black
 * cover, and the network's later callback takes it down again and lets the game go on. What the
 * callbacks learn is passed on through the gate, Core::adsRef.
 */
#include "game/services/MaxMediation.h"

#include <cstdlib>

#include "engine/platform/AudioSource.h"
#include "engine/sdk/AdNetwork.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/services/Ads.h"
#include "game/services/NoRewardAvailablePopup.h"

namespace ravel::game {

namespace {
// Our own units on the simulated network.
constexpr const char* kBannerUnit = "5f1c2a9e07b3d864";
constexpr const char* kInterstitialUnit = "a83e6d10c4f92b57";
constexpr const char* kRewardUnit = "0d7b49e2f16ac385";
constexpr float kReloadDelay = 3;  // seconds before the (empty) reload after a load failure

// Turns a member function into a network handler. The string the network passes is dropped, and
// the Ref is tested when the event arrives, so an event that outlives the component does nothing.
template <void (MaxMediation::*Method)()>
std::function<void(const std::string&)> Call(MaxMediation* self) {
    Ref<MaxMediation> ref(self);
    return [ref](const std::string&) {
        if (ref) (ref.get()->*Method)();
    };
}
}  // namespace

void MaxMediation::Begin() {
    bannerID = kBannerUnit;
    interstitialID = kInterstitialUnit;
    rewardID = kRewardUnit;
    Ref<MaxMediation> self(this);
    AdNetwork::SetSdkKey(SdkKey());
    // The three set-ups read the unit identifiers, so those are filled in before this call. The
    // answer may come after the component has gone, hence the test of self.
    AdNetwork::Initialize([self] {
        if (!self) return;
        self->SetupBanner();
        self->SetupInterstitial();
        self->SetupRewarded();
    });
}

std::string MaxMediation::SdkKey() {
    const char* key = std::getenv("RAVELWICK_ADS_KEY");
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return key ? key : "";
}

// Statics outlive every instance, so without this a restart inside one process would begin with
// the previous run's units and guard.
void MaxMediation::ResetStatics() {
    bannerID.clear();
    interstitialID.clear();
    rewardID.clear();
    hasGivenReward = false;
}

void MaxMediation::SetupBanner() {
    // The banner is created even when adverts were removed; the record decides only whether it is
    // shown.
    AdNetwork::CreateBanner(bannerID, "FFFFFF", 1);
    if (!pd::saveData().removedAds) AdNetwork::ShowBanner(bannerID);
}

void MaxMediation::SetupInterstitial() {
    AdNetwork::Handlers h;
    h.loadFailed = Call<&MaxMediation::OnInterstitialLoadFailed>(this);
    h.displayFailed = Call<&MaxMediation::OnInterstitialDisplayFailed>(this);
    h.hidden = Call<&MaxMediation::OnInterstitialHidden>(this);
    AdNetwork::SetInterstitialHandlers(interstitialID, std::move(h));
}

void MaxMediation::SetupRewarded() {
    AdNetwork::Handlers h;
    h.loadFailed = Call<&MaxMediation::OnRewardedLoadFailed>(this);
    h.displayFailed = Call<&MaxMediation::OnRewardedDisplayFailed>(this);
    h.hidden = Call<&MaxMediation::OnRewardedHidden>(this);
    h.clicked = Call<&MaxMediation::OnRewardedClicked>(this);
    h.rewardReceived = Call<&MaxMediation::OnRewardReceived>(this);
    AdNetwork::SetRewardedHandlers(rewardID, std::move(h));
}

void MaxMediation::ShowInterstitial() {
    // Tested before anything is changed: the cover and the paused music are put right only by the
    // hidden or display-failed callback, and neither follows if no advert is shown.
    if (!AdNetwork::IsReady(interstitialID)) return;
    Core* core = gv::core;
    core->adsRef->interstitialOpen = true;
    core->music->Pause();
    core->blackness->SetActive(true);
    AdNetwork::ShowInterstitial(interstitialID);
}

bool MaxMediation::IsInterstitialAvailable() { return AdNetwork::IsReady(interstitialID); }

void MaxMediation::ShowReward() {
    Core* core = gv::core;
    if (!AdNetwork::IsReady(rewardID)) {
        core->noRewards->Open();
        return;
    }
    // Cleared before the advert goes up, so that the end of this flow can be handed on even though
    // an earlier one already was.
    hasGivenReward = false;
    core->blackness->SetActive(true);
    core->adsRef->LogRewarded("Opened");
    AdNetwork::ShowRewarded(rewardID);
}

bool MaxMediation::IsRewardAvailable() { return AdNetwork::IsReady(rewardID); }

void MaxMediation::ShowBanner() {
    if (!pd::saveData().removedAds) AdNetwork::ShowBanner(bannerID);
}

void MaxMediation::HideBanner() { AdNetwork::HideBanner(bannerID); }

void MaxMediation::CheckConsent() {
    // Only the value 1 counts as consent; any other, such as 0, revokes it.
    if (pd::saveData().personalisedAds == 1) GiveConsent();
    else RevokeConsent();
}

void MaxMediation::GiveConsent() { AdNetwork::SetHasUserConsent(true); }

void MaxMediation::RevokeConsent() { AdNetwork::SetHasUserConsent(false); }

void MaxMediation::EndFullScreen() {
    Core* core = gv::core;
    core->blackness->SetActive(false);
    AudioSource& music = *core->music;
    // With sound off only the cover is removed, and the music stays as it is.
    if (!pd::saveData().audioEnabled || music.isPlaying()) return;
    music.UnPause();  // from where an interstitial paused it
    if (!music.isPlaying()) music.Play();
}

void MaxMediation::OnInterstitialLoadFailed() { Invoke(&MaxMediation::LoadInterstitial, kReloadDelay); }

void MaxMediation::OnRewardedLoadFailed() { Invoke(&MaxMediation::LoadRewardedAd, kReloadDelay); }

void MaxMediation::OnRewardedClicked() { gv::core->adsRef->LogRewarded("Clicked"); }

void MaxMediation::OnRewardReceived() {
    // Only notes that the advert was earned. Payment waits for RewardedVideoAdClosedEvent, which
    // OnRewardedHidden calls once the advert is gone.
    gv::core->adsRef->gotReward = true;
    gv::core->adsRef->LogRewarded("Taken");
}

// The gate's closed event is left out, since no advert was seen, but PostInterstitial still runs
// so that the game does not wait for one.
void MaxMediation::OnInterstitialDisplayFailed() {
    EndFullScreen();
    gv::core->PostInterstitial();
}

// The pause restarts first, then the screen and music come back, and only then does the game move
// on, so whatever follows is not under the cover.
void MaxMediation::OnInterstitialHidden() {
    gv::core->adsRef->InterstitialAdClosedEvent();
    EndFullScreen();
    gv::core->PostInterstitial();
}

void MaxMediation::OnRewardedHidden() {
    EndFullScreen();
    Ads& ads = *gv::core->adsRef;
    ads.RewardedVideoAdClosedEvent();
    ads.LogRewarded("Closed");
}

void MaxMediation::OnRewardedDisplayFailed() {
    gv::core->adsRef->LogRewarded("Failed");
    // ShowReward did not pause the music, so the cover is all there is to undo.
    gv::core->blackness->SetActive(false);
}

}  // namespace ravel::game
