#pragma once
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/ScalePulse.h"

namespace ravel {
class Graphic;
}

namespace ravel::game {

// The small moves the screens at a street's end share.
struct ScreenMotion {
    // A screen text's full scale: these screens are laid out in scene units,
    // one unit the width of the view.
    static constexpr float kTextScale = 0.01500001f;

    // The pulse of these screens' buttons.
    static constexpr ScalePulse kPulse{.from = 1, .to = 1.1f, .seconds = 0.1f, .loops = 2, .every = 1.5f};

    // Scale 0 at once, then to `scale` over 0.3 s with ease-out-back after delay seconds.
    static void PopIn(Object& o, float scale, float delay);
    // Black with alpha from, then to alpha `to` over seconds.
    static TweenHandle Dim(Graphic& g, float from, float to, float seconds);
};

}  // namespace ravel::game
