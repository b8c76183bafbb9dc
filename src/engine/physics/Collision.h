#pragma once
#include "engine/math/Vec3.h"

namespace ravel {

class Collider;
class Rigidbody;
class Object;

// A contact as one side of it sees it (OnCollisionEnter): everything names the
// OTHER side. Valid for the duration of the callback.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other's attached body; null for a static collider
    Object* object = nullptr;        // the other collider's object
    Vec3 point;                      // the first contact point, world space
    Vec3 normal;                     // unit, pointing from the other collider towards this one
    Vec3 relativeVelocity;           // the other's velocity minus this one's, before the contact
};

}  // namespace ravel
