#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The city screen's automatic-aim switch. Stand-in: only what the buttons call.
class AutoAimToggle : public Component {
    RAVEL_COMPONENT(AutoAimToggle)
public:
    // Filled in by the work on aiming; logs the call meanwhile.
    void ToggleAim() { standin::Say("AutoAimToggle", "ToggleAim"); }
};

}  // namespace ravel::game
