#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The player's gun. Stand-in: only what the aim line calls.
class Gun : public Component {
    RAVEL_COMPONENT(Gun)
public:
    // Filled in by the work on the guns; logs the call meanwhile.
    void ToggleBlocker(bool on) { standin::Say("Gun", "ToggleBlocker", on); }
};

}  // namespace ravel::game
