#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Popup shown when the safe house is full. Stand-in: the shell holds a reference to it and the buttons call it.
class FullSafePopup : public Component {
    RAVEL_COMPONENT(FullSafePopup)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void CashUsed() { standin::Say("FullSafePopup", "CashUsed"); }
    void NoReward() { standin::Say("FullSafePopup", "NoReward"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveReward() { standin::Say("FullSafePopup", "GiveReward"); }
};

}  // namespace ravel::game
