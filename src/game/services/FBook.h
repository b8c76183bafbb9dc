#pragma once
#include <string>

namespace ravel::game {

// The game's front of the social service's app events.
struct FBook {
    // The app event named _type ("RewardedSuggested" ...) with one parameter,
    // "RewardedName" = rewardedName, and no value; nothing while the social
    // service is not initialised.
    static void LogRewardedEvent(const std::string& _type, const std::string& rewardedName);

    // Kept for the callers; they report nothing.
    static void BasicEvent(const std::string&) {}
    static void LogAchieveLevelEvent(const std::string&) {}
    static void LogFailLevelEvent(const std::string&) {}
    static void LogRewardVideoEvent(const std::string&) {}
    static void LogStartLevelEvent(const std::string&) {}
};

}  // namespace ravel::game
