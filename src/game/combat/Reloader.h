#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The HUD's reload panel. Stand-in: what the buttons, the gun and the street call.
class Reloader : public Component {
    RAVEL_COMPONENT(Reloader)
public:
    // Filled in by the work on the guns; logs the call meanwhile.
    void Open() { standin::Say("Reloader", "Open"); }
    void Close() { standin::Say("Reloader", "Close"); }
    void FinishReload() { standin::Say("Reloader", "FinishReload"); }
    void CancelReload() { standin::Say("Reloader", "CancelReload"); }
    void TapFill() { standin::Say("Reloader", "TapFill"); }
};

}  // namespace ravel::game
