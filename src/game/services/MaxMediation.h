#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Wrapper of the ad-mediation service. Stand-in: only what the shell calls.
class MaxMediation : public Component {
    RAVEL_COMPONENT(MaxMediation)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void ShowBanner() { standin::Say("MaxMediation", "ShowBanner"); }
};

}  // namespace ravel::game
