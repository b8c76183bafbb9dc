#pragma once
#include "engine/core/Component.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace ravel {

// A body the physics moves: each step, velocity += (gravity + force / mass) * dt,
// then the object's world position += velocity * dt (semi-implicit Euler). It
// turns the same way: angularVelocity += inverse inertia * torque * dt, less the
// angular drag, then the object's world rotation turns by angularVelocity * dt.
// Its centre of mass is its object's position. The colliders on its object and
// on its children move with it.
//
// The inertia is that of a solid box or ball of the body's mass filling its
// first collider as placed in the world (the collider's centre offset is not
// counted), or of a ball of diameter 1 if it has none.
//
// A kinematic body is moved only by its transform: no gravity, no forces or
// torques, its velocities stay as set. It still takes part in contacts and
// triggers, and pushes dynamic bodies out of itself. A disabled Rigidbody is not
// simulated, and its colliders count as static while it is.
class Rigidbody : public Component {
    RAVEL_COMPONENT(Rigidbody)
public:
    float mass = 1;  // a mass at or below 0 counts as a tiny positive one
    bool isKinematic = false;
    bool useGravity = true;
    // The physics never turns it: no torques, no spin from contacts, and
    // angularVelocity is not applied (upright walkers).
    bool freezeRotation = false;
    Vec3 velocity;              // world space, units per second
    Vec3 angularVelocity;       // about world axes, radians per second (right-hand rule on the axes' numbers)
    float angularDrag = 0.05f;  // per second: each step keeps 1 - angularDrag * dt of the spin (never below 0)

    // Forces (world space) add up until the next physics step, which changes the
    // velocity by force * dt / mass and clears them. Added to a kinematic or an
    // inactive body, they are dropped at that step.
    void AddForce(const Vec3& force) { step_.force += force; }
    // A force in the body's own axes (its world rotation).
    void AddRelativeForce(const Vec3& force);
    // Torques (world axes) add up like forces and change the angular velocity by
    // inverse inertia * torque * dt.
    void AddTorque(const Vec3& torque) { step_.torque += torque; }
    // A torque about the body's own axes.
    void AddRelativeTorque(const Vec3& torque);
    // A force applied at a world point: the force, and the torque it makes about
    // the body's position.
    void AddForceAtPosition(const Vec3& force, const Vec3& position);
    // A force from centre (lowered by upwardsModifier on y, which tilts the push
    // upwards) towards the body's position, of force * (1 - distance / radius),
    // the distance measured from the unlowered centre to the body's position.
    // Nothing beyond the radius; a radius of 0 (or less) means full force everywhere.
    // It acts at the point of the body's colliders nearest the unlowered centre,
    // so a blast beside or under an edge tips the body over.
    void AddExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier = 0);

    void Awake() override;  // joins the physics; a subclass that overrides it calls this

private:
    friend class PhysicsWorld;
    // The physics' own bookkeeping; a copy of the body starts without any.
    struct StepState {
        Vec3 force, torque;  // added since the last step
        int slot = -1;       // index among the bodies simulated this step
        // This step: the centre of mass, and the inverse inertia about the world
        // axes as the unit axes of the placed shape and the inverse moment on each.
        Vec3 centre;
        Vec3 inertiaAxes[3];
        Vec3 inverseMoments;
        bool inertiaKnown = false;  // set by a step: Turn may use it for the next
        // The world rotation the physics last wrote, kept exact between steps, and
        // the Euler angles the transform read back then: while the transform still
        // reads them, the rotation is the body's own.
        Mat4 rotation;
        Vec3 writtenEuler;
        bool turned = false;  // rotation and writtenEuler are set
        StepState() = default;
        StepState(const StepState&) {}
        StepState& operator=(const StepState&) { return *this; }
        // Inverse inertia * v.
        Vec3 InverseInertia(const Vec3& v) const {
            return inertiaAxes[0] * (Vec3::Dot(inertiaAxes[0], v) * inverseMoments.x) +
                   inertiaAxes[1] * (Vec3::Dot(inertiaAxes[1], v) * inverseMoments.y) +
                   inertiaAxes[2] * (Vec3::Dot(inertiaAxes[2], v) * inverseMoments.z);
        }
    };
    StepState step_;
};

}  // namespace ravel
