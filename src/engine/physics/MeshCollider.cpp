/*
 * Shapes the collider by its mesh's bounds, looking the mesh up at each placement so that a
 * changed mesh takes effect the next time.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace ravel {

const Mesh* MeshCollider::mesh() const {
    if (sharedMesh) return sharedMesh.get();
    const MeshRenderer* r = object().GetComponent<MeshRenderer>();
    return r ? r->mesh.get() : nullptr;
}

ColliderShape MeshCollider::PlacedShape(const ColliderShape::Frame& f) const {
    const Mesh* m = mesh();
    // Zero size gives zero half extents.
    if (!m) return ColliderShape::Box(f, {}, {});
    return ColliderShape::Box(f, m->bounds().center(), m->bounds().size());
}

}  // namespace ravel
