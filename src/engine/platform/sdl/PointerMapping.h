#pragma once
#include <algorithm>

#include "engine/math/Vec2.h"

namespace ravel {

// Turns the window system's pointer positions (y down from the top) into the
// game's screen points: drawable pixels measured from the bottom-left corner.
struct PointerMapping {
    // A mouse position in window coordinates. When the drawable is larger than
    // the window (high-DPI), a window pixel covers a block of drawable pixels and
    // maps to that block's bottom-left pixel.
    static Vec2 FromWindow(float x, float y, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
        const float sx = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.0f;
        const float sy = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1.0f;
        return {x * sx, (static_cast<float>(windowHeight) - 1 - y) * sy};
    }

    // A touch position normalised to 0..1 across the window, kept on the drawable.
    static Vec2 FromTouch(float nx, float ny, int drawableWidth, int drawableHeight) {
        const float w = static_cast<float>(drawableWidth), h = static_cast<float>(drawableHeight);
        return {std::clamp(nx * w, 0.0f, std::max(0.0f, w - 1)), std::clamp((1 - ny) * h, 0.0f, std::max(0.0f, h - 1))};
    }
};

}  // namespace ravel
