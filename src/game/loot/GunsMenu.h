#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Guns menu. Stand-in: the shell holds a reference to it and the gun models
// read its silhouette material.
class GunsMenu : public Component {
    RAVEL_COMPONENT(GunsMenu)
public:
    std::shared_ptr<Material> blackMat;  // the look of a gun not owned (GunBase::ToggleBlack)

    // Filled in by the work on this screen; log the call meanwhile.
    void Open() { standin::Say("GunsMenu", "Open"); }
    void Close() { standin::Say("GunsMenu", "Close"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveGunReward() { standin::Say("GunsMenu", "GiveGunReward"); }
    void SelectGun(int id, int rawID, bool firstSet) { standin::Say("GunsMenu", "SelectGun", id, rawID, firstSet); }
};

}  // namespace ravel::game
