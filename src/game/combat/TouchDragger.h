#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Touch aiming. Stand-in: the shell only holds a reference to it.
class TouchDragger : public Component {
    RAVEL_COMPONENT(TouchDragger)
};

}  // namespace ravel::game
