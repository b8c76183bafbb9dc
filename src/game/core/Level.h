#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Marks the root of a built street; the street's LevelRunner sits beside it.
class Level : public Component {
    RAVEL_COMPONENT(Level)
};

}  // namespace ravel::game
