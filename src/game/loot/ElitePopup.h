#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Elite-zombie popup. Stand-in: the shell holds a reference to it and the buttons call it.
class ElitePopup : public Component {
    RAVEL_COMPONENT(ElitePopup)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Close() { standin::Say("ElitePopup", "Close"); }
};

}  // namespace ravel::game
