#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The street's grenade. Stand-in: only what the zombies call.
class Grenade : public Component {
    RAVEL_COMPONENT(Grenade)
public:
    bool bombUsed = false;  // the grenade of this street has been thrown

    // Filled in by the work on the grenade; logs the call meanwhile.
    void MaxBomb() { standin::Say("Grenade", "MaxBomb"); }
    void ShowTutorial() { standin::Say("Grenade", "ShowTutorial"); }
};

}  // namespace ravel::game
