#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Idle-income timers. Stand-in: only what the shell calls.
class TimerManager : public Component {
    RAVEL_COMPONENT(TimerManager)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void Begin() { standin::Say("TimerManager", "Begin"); }
};

}  // namespace ravel::game
