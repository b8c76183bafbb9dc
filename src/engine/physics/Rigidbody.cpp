#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace ravel {

void Rigidbody::AddRelativeForce(const Vec3& force) { AddForce(transform().TransformDirection(force)); }

void Rigidbody::AddExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier) {
    const Vec3 position = transform().position();
    float falloff = 1;
    if (radius > 0) {
        const float distance = Vec3::Distance(position, centre);
        if (distance > radius) return;
        falloff = 1 - distance / radius;
    }
    Vec3 from = centre;
    from.y -= upwardsModifier;
    AddForce((position - from).Normalized() * (force * falloff));
}

void Rigidbody::Awake() {
    if (PhysicsWorld* w = PhysicsWorld::CurrentOrNull()) w->Add(*this);
}

}  // namespace ravel
