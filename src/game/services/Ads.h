#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/gv.h"

namespace ravel::game {

// The advert gate: when an interstitial may show, the bookkeeping of the
// current rewarded request, and the end of every rewarded flow handed to
// Core::GiveReward. One instance, Core::adsRef.
//
// Interstitial pause, from startTime on the game's clock (gv::Now): 45 s, or
// 30 s after an earned rewarded advert closed. startTime restarts at Setup, at
// every permitted interstitial, when one closes and when an earned rewarded
// advert closes.
class Ads : public Component {
    RAVEL_COMPONENT(Ads)
public:
    static constexpr double kPauseSeconds = 45;
    static constexpr double kPauseAfterRewardSeconds = 30;

    bool gotReward = false;               // the network reported the current rewarded advert as earned
    bool rewardActive = false;            // a rewarded advert was asked for; nothing reads it
    std::string rewardType = "continue";  // of the current rewarded request
    bool wasSetup = false;                // the gate has been started
    bool rewardedAdWatched = false;       // an earned rewarded advert closed since the last interstitial
    bool interstitialOpen = false;        // an interstitial is up; cleared by Core::PostInterstitial

    void Setup();
    // Shows an interstitial if the pause has passed and adverts are on; the
    // event and the pause's restart happen even if none is ready.
    void ShowInterstitial(const std::string& interstitialType);
    // Starts a rewarded request of this reward type.
    void ShowReward(const std::string& type);
    // The end of a rewarded flow: pays once through Core::GiveReward.
    void RewardedVideoAdClosedEvent();
    void InterstitialAdClosedEvent();  // restarts the pause
    void KillBanner();
    void SetTime();  // restarts the pause
    bool GetRewardAvailable() const;
    bool GetInterstitialAvailable(bool tryLoad) const;  // tryLoad is ignored

    // The design event "Rewarded:<type>:<step>:<level>" and the social app
    // event "Rewarded<step>" with RewardedName = type, for the current request.
    void LogRewarded(const std::string& step) const;
    // The same for a type a screen suggests.
    static void LogRewarded(const std::string& type, const std::string& step);

    // Seconds since startTime; the pause the next interstitial waits for.
    double SecondsSinceStart() const;
    double PauseSeconds() const { return rewardedAdWatched ? kPauseAfterRewardSeconds : kPauseSeconds; }

private:
    gv::TimePoint startTime{};
};

}  // namespace ravel::game
