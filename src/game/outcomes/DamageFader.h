#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Damage vignette. Stand-in: the shell only holds a reference to it.
class DamageFader : public Component {
    RAVEL_COMPONENT(DamageFader)
};

}  // namespace ravel::game
