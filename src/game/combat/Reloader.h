#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The HUD's reload panel. Stand-in: only what the buttons call.
class Reloader : public Component {
    RAVEL_COMPONENT(Reloader)
public:
    // Filled in by the work on the guns; logs the call meanwhile.
    void TapFill() { standin::Say("Reloader", "TapFill"); }
};

}  // namespace ravel::game
