/*
 * Builds the placed sphere from its local centre and radius and the given frame.
 */
#include "engine/physics/SphereCollider.h"

namespace ravel {

ColliderShape SphereCollider::PlacedShape(const ColliderShape::Frame& f) const {
    return ColliderShape::Sphere(f, centre, radius);
}

}  // namespace ravel
