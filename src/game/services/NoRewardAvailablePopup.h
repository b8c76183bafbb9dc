#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Shown when no rewarded advert is ready. Stand-in: the shell holds a reference to it and the buttons call it.
class NoRewardAvailablePopup : public Component {
    RAVEL_COMPONENT(NoRewardAvailablePopup)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Close() { standin::Say("NoRewardAvailablePopup", "Close"); }
};

}  // namespace ravel::game
