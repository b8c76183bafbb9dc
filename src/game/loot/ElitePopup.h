#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Elite-zombie popup. Stand-in: the shell only holds a reference to it.
class ElitePopup : public Component {
    RAVEL_COMPONENT(ElitePopup)
};

}  // namespace ravel::game
