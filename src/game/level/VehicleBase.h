#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel::game {

class Wheel;

// The root of every vehicle model ("Vehicle_0", "Vehicle_1" ...): the street
// vehicle, the car on the city map and the vehicle menu all show these.
class VehicleBase : public Component {
    RAVEL_COMPONENT(VehicleBase)
public:
    std::vector<Ref<Wheel>> wheels;  // filled in each model

    static void Reflect(TypeBuilder& t);

    void StartMoving();  // every wheel turns at full speed
    void StopMoving();   // every wheel runs down by itself
};

}  // namespace ravel::game
