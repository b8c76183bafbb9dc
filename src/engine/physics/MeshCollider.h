#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace ravel {

class Mesh;

// A collider shaped by a mesh's bounding box: the box of the mesh's own-space
// bounds, placed like a BoxCollider (it turns with the object and each axis is
// scaled by the object's scale on it). Cheap stand-in for a mesh's surface on
// props, cars and house fronts whose shape is close to their box.
//
// The mesh is sharedMesh, or while that is empty the mesh of the MeshRenderer on
// the same object at the time the physics places the collider (so a renderer
// given its mesh later still shapes it). Without either it is an empty box at
// the object's origin.
class MeshCollider : public Collider {
    RAVEL_COMPONENT(MeshCollider)
public:
    std::shared_ptr<const Mesh> sharedMesh;

    // The mesh it is shaped by now, or null.
    const Mesh* mesh() const;
    ColliderShape PlacedShape(const ColliderShape::Frame& objectToWorld) const override;
};

}  // namespace ravel
