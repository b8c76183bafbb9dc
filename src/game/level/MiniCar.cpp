/*
 * Pushes the city map's car along x with a physics force until its local x reaches kArrivalX, and
 * shows the model of the save data's current vehicle on it.
 */
#include "game/level/MiniCar.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/pd.h"
#include "game/level/VehicleBase.h"

namespace ravel::game {

void MiniCar::Reflect(TypeBuilder& t) {
    t.Reference("rigid", &MiniCar::rigid)
        .Reference("vehicle", &MiniCar::vehicle)
        .Reference("vehicleRef", &MiniCar::vehicleRef);
}

void MiniCar::RefreshVehicle() {
    if (vehicle) Destroy(&vehicle->object());
    vehicle =
        Templates::Instantiate<VehicleBase>("Vehicle_" + std::to_string(pd::saveData().currentVehicle), &object());
    if (!vehicle) return;
    if (vehicleRef) Util::MirrorRef(vehicle->object(), *vehicleRef);
    vehicle->object().SetActive(true);
}

void MiniCar::FixedUpdate() {
    if (!rigid) return;
    // The stop test comes before isDriving, so a car at or past 3.32 is held still even while
    // isDriving stays true.
    if (transform().localPosition().x >= kArrivalX) {
        rigid->isKinematic = true;
        rigid->velocity = Vec3::Zero();
    } else if (isDriving) {
        rigid->AddForce({kDriveForce, 0, 0});
    }
}

}  // namespace ravel::game
