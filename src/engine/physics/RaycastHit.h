#pragma once
#include "engine/math/Vec3.h"

namespace ravel {

class Collider;
class Rigidbody;
class Object;

// What a ray cast found: the nearest collider along the ray. The pointers are a
// snapshot; keep a Ref<> to hold on to any of them past the current frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if it has one
    Object* object = nullptr;        // the collider's object
    Vec3 point;                      // world space; (0, 0, 0) after a miss
    Vec3 normal;                     // the surface normal at the point, unit length
    float distance = 0;              // from the ray's origin to the point
};

}  // namespace ravel
