/*
 * Looks up the collider's body through its parents and registers it with the physics on waking.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace ravel {

Rigidbody* Collider::attachedRigidbody() const { return object().GetComponentInParent<Rigidbody>(); }

void Collider::Awake() {
    // Without a current world it joins none.
    if (PhysicsWorld* w = PhysicsWorld::CurrentOrNull()) w->Add(*this);
}

}  // namespace ravel
