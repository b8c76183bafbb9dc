#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Safe-house intake. Stand-in: the shell holds a reference to it and the buttons call it.
class SafeHouseUI : public Component {
    RAVEL_COMPONENT(SafeHouseUI)
public:
    bool allowSelect = false;  // the intake offers its choice of job

    // Filled in by the work on this screen; log the call meanwhile.
    void GiveBasic() { standin::Say("SafeHouseUI", "GiveBasic"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveReward() { standin::Say("SafeHouseUI", "GiveReward"); }
};

}  // namespace ravel::game
