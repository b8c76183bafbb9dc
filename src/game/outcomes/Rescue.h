#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Rescue scene. Stand-in: the shell only holds a reference to it.
class Rescue : public Component {
    RAVEL_COMPONENT(Rescue)
};

}  // namespace ravel::game
