#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// One entry of the developer menu, on its button. Stand-in: what the button reads.
class DebugBtn : public Component {
    RAVEL_COMPONENT(DebugBtn)
public:
    int myID = 0;  // the entry the developer menu runs
};

}  // namespace ravel::game
