#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Retry screen. Stand-in: the shell holds a reference to it and the buttons call it.
class Retry : public Component {
    RAVEL_COMPONENT(Retry)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Close() { standin::Say("Retry", "Close"); }
};

}  // namespace ravel::game
