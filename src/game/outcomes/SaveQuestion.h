#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Save-or-not question. Stand-in: the shell holds a reference to it and the buttons call it.
class SaveQuestion : public Component {
    RAVEL_COMPONENT(SaveQuestion)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Open() { standin::Say("SaveQuestion", "Open"); }
    void SelectAnswer0() { standin::Say("SaveQuestion", "SelectAnswer0"); }
    void SelectAnswer1() { standin::Say("SaveQuestion", "SelectAnswer1"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void Close() { standin::Say("SaveQuestion", "Close"); }
};

}  // namespace ravel::game
