#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Marks the survivor figure that stands and dances on the city screen; it has no
// behaviour of its own.
class StandingMan : public Component {
    RAVEL_COMPONENT(StandingMan)
};

}  // namespace ravel::game
