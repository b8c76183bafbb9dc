#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The player's gun. Stand-in: only what the aim line calls and the zombies read.
class Gun : public Component {
    RAVEL_COMPONENT(Gun)
public:
    int power = 1;  // damage of one hit, doubled for a head hit

    // Filled in by the work on the guns; logs the call meanwhile.
    void ToggleBlocker(bool on) { standin::Say("Gun", "ToggleBlocker", on); }
};

}  // namespace ravel::game
