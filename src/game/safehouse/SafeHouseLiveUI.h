#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Safe-house idle screen. Stand-in: the shell only holds a reference to it.
class SafeHouseLiveUI : public Component {
    RAVEL_COMPONENT(SafeHouseLiveUI)
};

}  // namespace ravel::game
