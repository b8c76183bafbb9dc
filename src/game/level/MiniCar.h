#pragma once
#include "engine/core/Component.h"

namespace ravel {
class Rigidbody;
}

namespace ravel::game {

class VehicleBase;

// The player's car on the city map: drives along the world's +x to its stop,
// knocking over the small zombies in its way.
class MiniCar : public Component {
    RAVEL_COMPONENT(MiniCar)
public:
    static constexpr float kArrivalX = 3.32f;  // local x where it stops
    static constexpr float kDriveForce = 25000;

    Ref<Rigidbody> rigid;
    Ref<VehicleBase> vehicle;  // the model shown
    Ref<Object> vehicleRef;    // where the model stands
    bool isDriving = false;

    static void Reflect(TypeBuilder& t);

    // Swaps the model for the player's current vehicle ("Vehicle_" + currentVehicle).
    void RefreshVehicle();

    void FixedUpdate() override;
};

}  // namespace ravel::game
