/*
 * Places the box through ColliderShape::Box, which halves and scales the size.
 */
#include "engine/physics/BoxCollider.h"

namespace ravel {

ColliderShape BoxCollider::PlacedShape(const ColliderShape::Frame& f) const {
    return ColliderShape::Box(f, centre, size);
}

}  // namespace ravel
