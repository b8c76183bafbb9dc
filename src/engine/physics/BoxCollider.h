#pragma once
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"

namespace ravel {

// A box in the object's local space. It is placed as an oriented box: it turns
// with the object and each of its axes is scaled by the object's scale on it.
class BoxCollider : public Collider {
    RAVEL_COMPONENT(BoxCollider)
public:
    Vec3 centre;
    Vec3 size = Vec3::One();

    ColliderShape PlacedShape(const ColliderShape::Frame& objectToWorld) const override;
};

}  // namespace ravel
