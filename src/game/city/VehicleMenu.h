#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Vehicle menu. Stand-in: the shell only holds a reference to it.
class VehicleMenu : public Component {
    RAVEL_COMPONENT(VehicleMenu)
};

}  // namespace ravel::game
