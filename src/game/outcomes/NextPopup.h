#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Black transition to the next street. Stand-in: the shell only holds a reference to it.
class NextPopup : public Component {
    RAVEL_COMPONENT(NextPopup)
};

}  // namespace ravel::game
