#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Safe-house intake. Stand-in: the shell only holds a reference to it.
class SafeHouseUI : public Component {
    RAVEL_COMPONENT(SafeHouseUI)
};

}  // namespace ravel::game
