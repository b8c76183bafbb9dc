#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

// Where the street lies in the world, for the street template, its scenery and
// the screens that look at it.
//
// Street axes (the street template's root): zombies come from -x and run toward
// +x, z runs across the road, y is up, the road's top is at y kRoadY. The root is
// turned so that street -x is world +z: the street camera (Core's street pose)
// looks down the road toward the horde, over the vehicle's back. A point of the
// street (x, y, z) is the world point (z, y, -x).
namespace ravel::content::level {

inline constexpr Vec3 kStreetRootPosition{0, 0, 0};
inline constexpr Vec3 kStreetRootRotation{0, 90, 0};
inline constexpr float kRoadY = -5.51f;  // street y of the road's top: where zombies stand

// The scenery's treadmill in world axes: its +z (where new pieces come in) is
// street +x. Its origin is street x -90 on the road's top, so that its pieces
// always cover street x +20 (behind the camera) to -120 (lost in the fog).
inline constexpr Vec3 kSceneryPosition{0, kRoadY, 90};
inline constexpr Vec3 kSceneryRotation{0, 180, 0};

// The street's air: fog and the sky behind it share one colour.
inline constexpr Color kStreetSky{0.62f, 0.80f, 0.90f, 1};
inline constexpr float kFogStart = 45;  // world units from the camera
inline constexpr float kFogEnd = 124;

}  // namespace ravel::content::level
