#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Discounted remove-adverts offer. Stand-in: only what the shell calls.
class RemoveAdsDiscount : public Component {
    RAVEL_COMPONENT(RemoveAdsDiscount)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void Close() { standin::Say("RemoveAdsDiscount", "Close"); }
    // Filled in by the work on this screen; log the call meanwhile.
    void Open() { standin::Say("RemoveAdsDiscount", "Open"); }
};

}  // namespace ravel::game
