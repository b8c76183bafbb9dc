#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// One piece of a blast's debris: a chunk with a mesh renderer and a rigid body.
// The blast schedules "FadeOut" 0.4 s after making it, so a piece lives 0.9 s.
class GrenadePiece : public Component {
    RAVEL_COMPONENT(GrenadePiece)
public:
    static constexpr float kFadeSeconds = 0.5f;

    static void Reflect(TypeBuilder& t);

    // Shrinks to nothing over kFadeSeconds, then DestroyMe.
    void FadeOut();
    void DestroyMe();
};

}  // namespace ravel::game
