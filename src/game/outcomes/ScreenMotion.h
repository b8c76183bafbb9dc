#pragma once
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace ravel {
class Graphic;
}

namespace ravel::game {

// The small moves the screens at a street's end share.
struct ScreenMotion {
    // A screen text's full scale: these screens are laid out in scene units,
    // one unit the width of the view.
    static constexpr float kTextScale = 0.01500001f;

    // One beat of a button's pulse: its tweens cancelled, scale 1, then to 1.1
    // and back twice over 0.1 s each way. The screen repeats it every 1.5 s.
    static void Beat(Object& button);
    // Tweens cancelled and scale 1.
    static void Still(Object& button);
    // Scale 0 at once, then to `scale` over 0.3 s with ease-out-back after delay seconds.
    static void PopIn(Object& o, float scale, float delay);
    // Black with alpha from, then to alpha `to` over seconds.
    static TweenHandle Dim(Graphic& g, float from, float to, float seconds);
};

}  // namespace ravel::game
