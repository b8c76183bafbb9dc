#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Gun shop. Stand-in: the shell holds a reference to it and the buttons call it.
class GunShopUI : public Component {
    RAVEL_COMPONENT(GunShopUI)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void ChooseGun(int id) { standin::Say("GunShopUI", "ChooseGun", id); }
    void NoThanks() { standin::Say("GunShopUI", "NoThanks"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveReward() { standin::Say("GunShopUI", "GiveReward"); }
};

}  // namespace ravel::game
