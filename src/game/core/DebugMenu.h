#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Developer menu (developer tools). Stand-in: the shell only holds a reference to it.
class DebugMenu : public Component {
    RAVEL_COMPONENT(DebugMenu)
};

}  // namespace ravel::game
