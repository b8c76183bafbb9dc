#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel::game {

class VehicleBase;

// The street vehicle (LevelRunner::tractor): it stands in the middle of the
// scrolling street, shows the model of the vehicle the player owns, shakes a
// little to suggest driving and turns its wheels.
class Vehicle : public Component {
    RAVEL_COMPONENT(Vehicle)
public:
    // Where it rests between shakes, in its parent's axes.
    static constexpr Vec3 kTractorPos{3.203f, -6.209f, -0.31f};
    static constexpr float kShake = 0.03f;          // largest offset on each axis
    static constexpr float kShakeBack = 0.1f;       // seconds back to rest
    static constexpr float kShakeInterval = 0.11f;  // seconds between shakes

    Ref<VehicleBase> currentVehicle;  // the model now shown; empty without one
    Vec3 savedTractorPos;             // the rest position the shake returns to

    static void Reflect(TypeBuilder& t);

    void Begin();  // RefreshVehicle, then StartMoving
    // Replaces the model with "Vehicle_" + SaveData::currentVehicle, brought
    // into range (none when there is no such template).
    void RefreshVehicle();
    void StartMoving();
    void StopMoving();  // the shake stops at once, the wheels run down
    // One jolt, then again after kShakeInterval until CancelShake.
    void ShakeTractor();
    void CancelShake();

    // The template name of a vehicle by its number.
    static std::string TemplateName(int vehicle);
    // The vehicles are 0 to kLastVehicle; Valid brings any saved number into that range.
    static constexpr int kLastVehicle = 2;
    static int Valid(int vehicle) { return vehicle < 0 ? 0 : vehicle > kLastVehicle ? kLastVehicle : vehicle; }
};

}  // namespace ravel::game
