#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Storage chests. Stand-in: the shell holds a reference to it and the buttons call it.
class StorageUI : public Component {
    RAVEL_COMPONENT(StorageUI)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void SelectedChest(int rawID) { standin::Say("StorageUI", "SelectedChest", rawID); }
    void NoThanksSelected() { standin::Say("StorageUI", "NoThanksSelected"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveReward() { standin::Say("StorageUI", "GiveReward"); }
};

}  // namespace ravel::game
