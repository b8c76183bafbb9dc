#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Retry-with-reward screen. Stand-in: the shell holds a reference to it and the buttons call it.
class RetryReward : public Component {
    RAVEL_COMPONENT(RetryReward)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void EndRewardTimer() { standin::Say("RetryReward", "EndRewardTimer"); }
};

}  // namespace ravel::game
