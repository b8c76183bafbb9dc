#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Black transition to the next street. Stand-in: the shell holds a reference to it and the buttons call it.
class NextPopup : public Component {
    RAVEL_COMPONENT(NextPopup)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Close() { standin::Say("NextPopup", "Close"); }
};

}  // namespace ravel::game
