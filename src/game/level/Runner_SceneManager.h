#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Street scenery. Stand-in: only what the shell calls.
class Runner_SceneManager : public Component {
    RAVEL_COMPONENT(Runner_SceneManager)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void OnSides() { standin::Say("Runner_SceneManager", "OnSides"); }
};

}  // namespace ravel::game
