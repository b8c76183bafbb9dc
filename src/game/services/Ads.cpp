/*
 * Passes requests for adverts to the mediation layer and carries the outcome of a rewarded one
 * back to the Core. ShowReward notes the reward's name, and RewardedVideoAdClosedEvent later hands
 * that name over with gotReward, paid or not. startTime is the clock that spaces interstitials,
 * restarted by adverts of both kinds.
 */
#include "game/services/Ads.h"

#include <chrono>

#include "engine/sdk/Analytics.h"
#include "game/controller/Core.h"
#include "game/core/pd.h"
#include "game/services/FBook.h"
#include "game/services/GA.h"
#include "game/services/MaxMediation.h"

namespace ravel::game {

void Ads::Setup() {
    wasSetup = true;
    startTime = gv::Now();
    gv::core->Max->Begin();
}

double Ads::SecondsSinceStart() const { return std::chrono::duration<double>(gv::Now() - startTime).count(); }

void Ads::ShowInterstitial(const std::string& interstitialType) {
    // The pause is counted from startTime, which Setup also sets, so the first interstitial has to
    // wait too.
    if (SecondsSinceStart() < PauseSeconds() || gv::totalAdsRemove || pd::saveData().removedAds) return;
    startTime = gv::Now();
    GA::LogCustom(interstitialType.empty() ? "InterstitialWatched" : "InterstitialWatched_" + interstitialType, -1);
    rewardedAdWatched = false;
    gv::core->Max->ShowInterstitial();
}

void Ads::ShowReward(const std::string& type) {
    rewardType = type;
    gotReward = false;
    rewardActive = true;
    if (gv::totalAdsRemove) {  // developer setting: granted without an advert
        gotReward = true;
        // Must be cleared before the direct call, which otherwise returns early if the previous
        // reward was already answered.
        MaxMediation::hasGivenReward = false;
        RewardedVideoAdClosedEvent();
        return;
    }
    gv::core->Max->ShowReward();
}

void Ads::RewardedVideoAdClosedEvent() {
    if (MaxMediation::hasGivenReward) return;
    if (gotReward) {
        // Only an advert that paid restarts the pause before the next interstitial.
        startTime = gv::Now();
        rewardedAdWatched = true;
    }
    // Set before the Core is called, so a second close event for the same advert does not give the
    // reward twice.
    MaxMediation::hasGivenReward = true;
    gv::core->GiveReward(rewardType, gotReward);
}

void Ads::InterstitialAdClosedEvent() { startTime = gv::Now(); }

void Ads::KillBanner() { gv::core->Max->HideBanner(); }

void Ads::SetTime() { startTime = gv::Now(); }

bool Ads::GetRewardAvailable() const { return MaxMediation::IsRewardAvailable(); }

bool Ads::GetInterstitialAvailable(bool /*tryLoad*/) const { return MaxMediation::IsInterstitialAvailable(); }

void Ads::LogRewarded(const std::string& step) const { LogRewarded(rewardType, step); }

// Type "pickJob", step "Watched" and hidden level 12 make "Rewarded:pickJob:Watched:12".
void Ads::LogRewarded(const std::string& type, const std::string& step) {
    // Straight to the analytics service: these steps write no log line of their own.
    Analytics::DesignEvent("Rewarded:" + type + ":" + step + ":" + std::to_string(pd::saveData().hiddenLevelID));
    FBook::LogRewardedEvent("Rewarded" + step, type);
}

}  // namespace ravel::game
