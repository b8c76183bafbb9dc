#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// One storage crate, on the parent of its button. Stand-in: what the button reads.
class ChestBtn : public Component {
    RAVEL_COMPONENT(ChestBtn)
public:
    int rawID = 0;  // index of the crate
};

}  // namespace ravel::game
