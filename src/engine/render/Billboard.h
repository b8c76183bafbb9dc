#pragma once
#include "engine/core/Component.h"

namespace ravel {

// Turns its object every frame to the main camera's rotation, so that a
// world-space canvas on it (a speech bubble, a health bar) faces the view
// whichever way its parent turns. Nothing without a main camera.
class Billboard : public Component {
    RAVEL_COMPONENT(Billboard)
public:
    void Update() override;
};

}  // namespace ravel
