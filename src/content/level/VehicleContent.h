#pragma once

namespace ravel {
class Object;
}
namespace ravel::game {
class Vehicle;
}

namespace ravel::content::level {

// The vehicle models "Vehicle_0" .. "Vehicle_2" (a pickup, a farm tractor with a
// hay trailer, an armoured truck), each a VehicleBase with its wheels. They face
// +z with their tyres on the holder's ground, and sit just above the street
// vehicle's rest point, so that on the street they stand on the road.
void RegisterVehicleTemplates();
int VehicleModelCount();

// The street vehicle (LevelRunner::tractor) under the street's root, at its rest
// point and facing the way the street drives; it shows no model until Begin.
game::Vehicle* AddStreetVehicle(Object& street);

}  // namespace ravel::content::level
