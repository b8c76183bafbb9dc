#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Floating-number overlay. Stand-in: the shell only holds a reference to it.
class SpawnOverlay : public Component {
    RAVEL_COMPONENT(SpawnOverlay)
};

}  // namespace ravel::game
