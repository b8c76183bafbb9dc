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
};

}  // namespace ravel::game
