#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// The model of one player vehicle ("Vehicle_" + number). Stand-in: the city
// map's car only finds it on the model.
class VehicleBase : public Component {
    RAVEL_COMPONENT(VehicleBase)
};

}  // namespace ravel::game
