#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Gift popup. Stand-in: the shell only holds a reference to it.
class GenericGift : public Component {
    RAVEL_COMPONENT(GenericGift)
};

}  // namespace ravel::game
