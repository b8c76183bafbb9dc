#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Owner of the street now built. Stand-in: only what the shell calls.
class LevelManager : public Component {
    RAVEL_COMPONENT(LevelManager)
public:
    bool isFinalLevel = false;  // AutoNext builds nothing while true

    // Filled in by the work on this screen; logs the call meanwhile.
    void InitLevel(bool isBoss, bool isFirst) { standin::Say("LevelManager", "InitLevel", isBoss, isFirst); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void ClearLevel() { standin::Say("LevelManager", "ClearLevel"); }
};

}  // namespace ravel::game
