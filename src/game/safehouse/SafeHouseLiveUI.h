#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Safe-house idle screen. Stand-in: the shell holds a reference to it and the buttons call it.
class SafeHouseLiveUI : public Component {
    RAVEL_COMPONENT(SafeHouseLiveUI)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Open() { standin::Say("SafeHouseLiveUI", "Open"); }
    void Close() { standin::Say("SafeHouseLiveUI", "Close"); }
    void PurchaseUpgrade(int id) { standin::Say("SafeHouseLiveUI", "PurchaseUpgrade", id); }
    void CollectCash() { standin::Say("SafeHouseLiveUI", "CollectCash"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveReward() { standin::Say("SafeHouseLiveUI", "GiveReward"); }
};

}  // namespace ravel::game
