#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Home hub between streets. Stand-in: only what the shell calls.
class Home : public Component {
    RAVEL_COMPONENT(Home)
public:
    int savedMoneyAmount = 0;  // cash of the survivor chosen before the street

    // Filled in by the work on this screen; logs the call meanwhile.
    void Open() { standin::Say("Home", "Open"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void Close() { standin::Say("Home", "Close"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void ContinueBoss() { standin::Say("Home", "ContinueBoss"); }
    // Filled in by the work on this screen; log the call meanwhile.
    void SelectLeft() { standin::Say("Home", "SelectLeft"); }
    void SelectRight() { standin::Say("Home", "SelectRight"); }
    void ProgressAfterRate() { standin::Say("Home", "ProgressAfterRate"); }
};

}  // namespace ravel::game
