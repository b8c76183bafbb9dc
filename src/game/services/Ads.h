#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Advert gate and reward bookkeeping. Stand-in: only what the shell calls.
class Ads : public Component {
    RAVEL_COMPONENT(Ads)
public:
    bool wasSetup = false;  // the gate has been started

    // Filled in by the work on this screen; logs the call meanwhile.
    void Setup() { standin::Say("Ads", "Setup"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void KillBanner() { standin::Say("Ads", "KillBanner"); }
    // Filled in by the work on this screen; log the call meanwhile.
    void ShowReward(const std::string& type) { standin::Say("Ads", "ShowReward", type); }
};

}  // namespace ravel::game
