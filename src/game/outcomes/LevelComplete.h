#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Street-complete screen. Stand-in: the shell only holds a reference to it.
class LevelComplete : public Component {
    RAVEL_COMPONENT(LevelComplete)
};

}  // namespace ravel::game
