#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Gives its object a mesh collider at start, a trigger if flagged. Our mesh
// colliders are the mesh's box, always convex, and carry no physics material.
class MeshAdder : public Component {
    RAVEL_COMPONENT(MeshAdder)
public:
    bool isConvex = false;   // Editor. Ours always are
    bool isTrigger = false;  // Editor

    void Start() override;
};

}  // namespace ravel::game
