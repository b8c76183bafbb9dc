#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel::game {

// Keeps a flat mesh's front to the main camera by mirroring it (its local z
// scale, and x too with scaleX) whenever the camera crosses to its back. It
// never turns the object, unlike a Billboard.
class FlipScaleMesh : public Component {
    RAVEL_COMPONENT(FlipScaleMesh)
public:
    bool scaleX = false;   // Editor. Mirror x with z
    bool isScale = false;  // mirrored now
    Vec3 forward;          // the object's forward (world), last frame
    Vec3 camPosToThis;     // from the object to the camera (world), last frame
    float dotProd = 0;

    void Update() override;
};

}  // namespace ravel::game
