#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel {

// A body the physics moves: each step, velocity += (gravity + force / mass) * dt,
// then the object's world position += velocity * dt (semi-implicit Euler).
// Rotation is not simulated. The colliders on its object and on its children
// move with it.
//
// A kinematic body is moved only by its transform: no gravity, no forces, its
// velocity stays as set. It still takes part in contacts and triggers, and pushes
// dynamic bodies out of itself. A disabled Rigidbody is not simulated, and its
// colliders count as static while it is.
class Rigidbody : public Component {
    RAVEL_COMPONENT(Rigidbody)
public:
    float mass = 1;  // a mass at or below 0 counts as a tiny positive one
    bool isKinematic = false;
    bool useGravity = true;
    Vec3 velocity;  // world space, units per second

    // Forces (world space) add up until the next physics step, which changes the
    // velocity by force * dt / mass and clears them. Added to a kinematic or an
    // inactive body, they are dropped at that step.
    void AddForce(const Vec3& force) { step_.force += force; }
    // A force in the body's own axes (its world rotation).
    void AddRelativeForce(const Vec3& force);
    // A force from centre (lowered by upwardsModifier on y, which tilts the push
    // upwards) towards the body's position, of force * (1 - distance / radius),
    // the distance measured from the unlowered centre to the body's position.
    // Nothing beyond the radius; a radius of 0 (or less) means full force everywhere.
    void AddExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier = 0);

    void Awake() override;  // joins the physics; a subclass that overrides it calls this

private:
    friend class PhysicsWorld;
    // The physics' own bookkeeping; a copy of the body starts without any.
    struct StepState {
        Vec3 force;     // added since the last step
        int slot = -1;  // index among the bodies simulated this step
        StepState() = default;
        StepState(const StepState&) {}
        StepState& operator=(const StepState&) { return *this; }
    };
    StepState step_;
};

}  // namespace ravel
