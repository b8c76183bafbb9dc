#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The HUD's grab meter of the rescue. Stand-in: only what the buttons call.
class GrabMeter : public Component {
    RAVEL_COMPONENT(GrabMeter)
public:
    // Filled in by the work on the rescue; logs the call meanwhile.
    void GrabResult() { standin::Say("GrabMeter", "GrabResult"); }
};

}  // namespace ravel::game
