/*
 * Turns pushes given in other forms into the force and torque gathered in step_. Awake enters the
 * body in the current PhysicsWorld, if there is one; the other methods change only step_, so their
 * order between two steps does not matter.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace ravel {

void Rigidbody::AddRelativeForce(const Vec3& force) { AddForce(transform().TransformDirection(force)); }

void Rigidbody::AddRelativeTorque(const Vec3& torque) { AddTorque(transform().TransformDirection(torque)); }

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position) {
    step_.force += force;
    step_.torque += Vec3::Cross(position - transform().position(), force);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier) {
    const Vec3 position = transform().position();
    float falloff = 1;
    if (radius > 0) {
        const float distance = Vec3::Distance(position, centre);
        if (distance > radius) return;
        // At distance 4 with radius 10 the factor is 0.6; the return above keeps it from going
        // negative.
        falloff = 1 - distance / radius;
    }
    Vec3 from = centre;
    from.y -= upwardsModifier;
    const Vec3 push = (position - from).Normalized() * (force * falloff);

    // Where the blast meets the body: the nearest point of its colliders.
    Vec3 at = position;
    float best = INFINITY;
    for (Collider* c : object().GetComponentsInChildren<Collider>()) {
        // A child's collider may belong to another body, which must not steer this one's torque.
        if (!c->enabled() || c->attachedRigidbody() != this) continue;
        const Vec3 p = c->WorldShape().ClosestPoint(centre);
        if (const float d = (p - centre).SqrLength(); d < best) {
            best = d;
            at = p;
        }
    }
    step_.force += push;
    // If no collider qualified, at equals position and the blast adds no spin.
    step_.torque += Vec3::Cross(at - position, push);
}

void Rigidbody::Awake() {
    if (PhysicsWorld* w = PhysicsWorld::CurrentOrNull()) w->Add(*this);
}

}  // namespace ravel
