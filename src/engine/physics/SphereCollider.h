#pragma once
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"

namespace ravel {

// A sphere in the object's local space; its radius is scaled by the largest axis
// of the object's world scale, so it stays round.
class SphereCollider : public Collider {
    RAVEL_COMPONENT(SphereCollider)
public:
    Vec3 centre;
    float radius = 0.5f;

    ColliderShape PlacedShape(const ColliderShape::Frame& objectToWorld) const override;
};

}  // namespace ravel
