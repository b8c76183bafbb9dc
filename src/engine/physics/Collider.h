#pragma once
#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace ravel {

class Rigidbody;

// The base of BoxCollider, SphereCollider and MeshCollider: a shape in its object's local space
// that the physics places with the object's world matrix.
//
// A collider moves with the Rigidbody on its object or on the nearest parent that
// has one (its attached body); without one it is static. Contacts and triggers
// need a body on at least one side. A collider counts while it is enabled and
// its object active; it joins the physics when it wakes (Awake), so a subclass
// that overrides Awake calls Collider::Awake().
class Collider : public Component {
public:
    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never pushes.
    bool isTrigger = false;

    Rigidbody* attachedRigidbody() const;
    // The shape as the object's transform now places it.
    ColliderShape WorldShape() const { return PlacedShape(ColliderShape::Frame::Of(transform().localToWorldMatrix())); }
    // The shape placed by its object's world matrix.
    virtual ColliderShape PlacedShape(const ColliderShape::Frame& objectToWorld) const = 0;

    void Awake() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
};

}  // namespace ravel
