#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Guns menu. Stand-in: the shell only holds a reference to it.
class GunsMenu : public Component {
    RAVEL_COMPONENT(GunsMenu)
};

}  // namespace ravel::game
