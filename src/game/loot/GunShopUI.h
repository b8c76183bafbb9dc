#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Gun shop. Stand-in: the shell only holds a reference to it.
class GunShopUI : public Component {
    RAVEL_COMPONENT(GunShopUI)
};

}  // namespace ravel::game
