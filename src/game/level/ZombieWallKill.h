#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Marks a kill wall: a zombie that enters its trigger stops.
class ZombieWallKill : public Component {
    RAVEL_COMPONENT(ZombieWallKill)
};

}  // namespace ravel::game
