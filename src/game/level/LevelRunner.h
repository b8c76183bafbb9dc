#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Controller of the street now built. Stand-in: only what the shell calls.
class LevelRunner : public Component {
    RAVEL_COMPONENT(LevelRunner)
public:
    std::vector<std::shared_ptr<Material>> zombieColors;  // zombie skins

    // ---- called by LevelManager; filled in by the work on the street, logged meanwhile
    void InitMe(bool isBoss, bool isFirst) { standin::Say("LevelRunner", "InitMe", isBoss, isFirst); }
    void ClearLevel() { standin::Say("LevelRunner", "ClearLevel"); }
    void WasTapped() { standin::Say("LevelRunner", "WasTapped"); }
    // ---- stand-in for the gun's aim line (GunLine); filled in with the street's
    // aiming, logs the call meanwhile.
    void ToggleTarget(bool canTarget) { standin::Say("LevelRunner", "ToggleTarget", canTarget); }
    // ---- end of stand-in
    // ---- added for the survivor figures: RunnerHealth reads these two (the
    // street's rules, still to come, count them down)
    int deathCounter = 0;       // the runner's remaining health, in physics steps
    int deathCounterMax = 500;  // deathCounter when unhurt; 500 at creation
    // ---- end of the survivor figures' additions
};

}  // namespace ravel::game
