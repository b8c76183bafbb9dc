/*
 * Passes start and stop on to the wheels of a vehicle model, skipping empty references; the wheels
 * do the turning themselves.
 */
#include "game/level/VehicleBase.h"

#include "game/level/Wheel.h"

namespace ravel::game {

void VehicleBase::Reflect(TypeBuilder& t) { t.References("wheels", &VehicleBase::wheels); }

void VehicleBase::StartMoving() {
    for (Wheel* wheel : wheels)
        if (wheel) wheel->ToggleMoving(true);
}

void VehicleBase::StopMoving() {
    for (Wheel* wheel : wheels)
        if (wheel) wheel->ToggleMoving(false);
}

}  // namespace ravel::game
