/*
 * Forwards a named event with one text parameter to the social SDK, dropping it unqueued before
 * initialisation.
 */
#include "game/services/FBook.h"

#include "engine/sdk/SocialSdk.h"

namespace ravel::game {

void FBook::LogRewardedEvent(const std::string& _type, const std::string& rewardedName) {
    if (!SocialSdk::IsInitialized()) return;
    SocialSdk::LogAppEvent(_type, std::nullopt, {{"RewardedName", rewardedName}});
}

}  // namespace ravel::game
