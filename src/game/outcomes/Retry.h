#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Retry screen. Stand-in: the shell only holds a reference to it.
class Retry : public Component {
    RAVEL_COMPONENT(Retry)
};

}  // namespace ravel::game
