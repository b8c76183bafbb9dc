#pragma once
#include "engine/core/Component.h"

namespace ravel {
class Image;
}

namespace ravel::game {

// The boss's health bar at the top of the HUD: it drops in when the camera
// settles on the boss and empties with every hit.
class BossMeter : public Component {
    RAVEL_COMPONENT(BossMeter)
public:
    // Scene units: where the bar rests, and where it drops in from.
    static constexpr float kRestY = 0.0493f, kIntroY = 0.198f, kIntroSeconds = 0.3f;

    Ref<Image> fill;  // the health left, 0 to 1

    static void Reflect(TypeBuilder& t);

    void Intro();
    void UpdateBoss(float perc);
};

}  // namespace ravel::game
