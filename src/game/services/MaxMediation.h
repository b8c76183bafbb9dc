#pragma once
#include <string>

#include "engine/core/Component.h"

namespace ravel::game {

// The game's wrapper of the ad network: starts it, registers its callbacks,
// shows and hides adverts (with the black cover and the music), and turns the
// network's events into analytics. One instance (Core::Max) takes the
// callbacks; the unit identifiers and the pay-once guard are shared.
class MaxMediation : public Component {
    RAVEL_COMPONENT(MaxMediation)
public:
    static inline std::string bannerID;  // the units in use, set by Begin
    static inline std::string interstitialID;
    static inline std::string rewardID;
    // The end of the current rewarded flow has been handed on: pays once.
    static inline bool hasGivenReward = false;

    // Starts the network; once it is up, the banner, interstitial and
    // rewarded set-ups run in that order.
    void Begin();

    // If an interstitial is ready: the gate's interstitialOpen, music paused,
    // the black cover, the advert. Else nothing.
    void ShowInterstitial();
    static bool IsInterstitialAvailable();
    // If a rewarded advert is ready: the cover, the Opened events, the advert.
    // Else the no-reward notice, and nothing is paid.
    void ShowReward();
    static bool IsRewardAvailable();
    void ShowBanner();  // unless adverts were removed
    void HideBanner();

    void CheckConsent();  // by the record's personalisedAds; nothing calls it
    void GiveConsent();
    void RevokeConsent();
    // The network loads by itself: these do nothing.
    void LoadInterstitial() {}
    void LoadRewardedAd() {}
    void FlipRewardButtonStatus(bool) {}

    // The network's key: the environment's RAVELWICK_ADS_KEY, else none (our
    // simulated network needs none). Never written out.
    static std::string SdkKey();
    // Back to a fresh launch.
    static void ResetStatics();

private:
    void SetupBanner();
    void SetupInterstitial();
    void SetupRewarded();

    // The network's callbacks.
    void OnInterstitialLoadFailed();  // the (empty) reload kReloadDelay later
    void OnRewardedLoadFailed();
    void OnRewardedClicked();
    void OnRewardReceived();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();
    // Cover off and, when sound is on, the music again: left playing if it
    // plays (a rewarded advert does not pause it), else resumed where it was
    // paused, else started.
    void EndFullScreen();
};

}  // namespace ravel::game
