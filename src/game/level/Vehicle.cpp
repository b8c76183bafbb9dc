/*
 * Keeps the street vehicle's model in step with the saved choice and jolts the vehicle about a
 * fixed rest position. Begin builds the model first because StartMoving passes the order on to it.
 * The shake is a loop in which each jolt books the next, until CancelShake removes the pending
 * call.
 */
#include "game/level/Vehicle.h"

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/SaveData.h"
#include "game/core/pd.h"
#include "game/level/VehicleBase.h"

namespace ravel::game {

void Vehicle::Reflect(TypeBuilder& t) {
    t.Reference("currentVehicle", &Vehicle::currentVehicle).Method("ShakeTractor", &Vehicle::ShakeTractor);
}

std::string Vehicle::TemplateName(int vehicle) { return "Vehicle_" + std::to_string(vehicle); }

void Vehicle::Begin() {
    RefreshVehicle();
    StartMoving();
}

void Vehicle::RefreshVehicle() {
    if (VehicleBase* old = currentVehicle) Destroy(&old->object());
    currentVehicle = nullptr;
    // A saved 7 gives "Vehicle_2" and a saved -1 gives "Vehicle_0".
    const std::string name = TemplateName(Valid(pd::saveData().currentVehicle));
    if (!Templates::Has(name)) return;
    currentVehicle = Templates::Instantiate<VehicleBase>(name, &object());
    if (VehicleBase* model = currentVehicle) model->object().SetActive(true);
}

void Vehicle::StartMoving() {
    savedTractorPos = kTractorPos;
    ShakeTractor();
    if (VehicleBase* model = currentVehicle) model->StartMoving();
}

void Vehicle::StopMoving() {
    // A jolt already made still glides back to rest.
    CancelShake();
    if (VehicleBase* model = currentVehicle) model->StopMoving();
}

void Vehicle::ShakeTractor() {
    const Vec3 offset{Random::Range(-kShake, kShake), Random::Range(-kShake, kShake), Random::Range(-kShake, kShake)};
    // One shake at a time, however often driving starts (the city screen and the
    // street both start it): a jolt replaces the way back of the one before.
    Tweens::Cancel(object());
    transform().SetLocalPosition(savedTractorPos + offset);
    Tweens::MoveLocal(object(), savedTractorPos, kShakeBack);
    // Drops a call still pending, so that a second StartMoving cannot leave two loops running.
    CancelShake();
    Invoke(&Vehicle::ShakeTractor, kShakeInterval);
}

void Vehicle::CancelShake() { CancelInvoke(&Vehicle::ShakeTractor); }

}  // namespace ravel::game
