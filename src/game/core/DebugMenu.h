#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Developer menu (developer tools). Stand-in: the shell holds a reference to it and the buttons call it.
class DebugMenu : public Component {
    RAVEL_COMPONENT(DebugMenu)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Open() { standin::Say("DebugMenu", "Open"); }
    void Close() { standin::Say("DebugMenu", "Close"); }
    void RunEntry(int id) { standin::Say("DebugMenu", "RunEntry", id); }
};

}  // namespace ravel::game
