#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Marks a scene trigger zombies walk into; no behaviour of its own.
class ZombieWall : public Component {
    RAVEL_COMPONENT(ZombieWall)
};

}  // namespace ravel::game
