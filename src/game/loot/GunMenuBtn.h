#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// One gun of the guns menu, on the parent of its button. Stand-in: what the button reads.
class GunMenuBtn : public Component {
    RAVEL_COMPONENT(GunMenuBtn)
public:
    int myID = 0;   // the gun id shown
    int rawID = 0;  // the place of the button in the menu
};

}  // namespace ravel::game
