#pragma once
#include "engine/math/Vec2.h"
#include "engine/platform/Screen.h"

namespace ravel {

// How the screen-space canvas maps to screen pixels. The canvas is laid out in
// units of one portrait reference size and scaled uniformly so that the whole
// reference fits the screen: on a taller or wider screen the canvas simply has
// more room in that direction. Canvas points, like screen points, are measured
// from the bottom-left corner.
struct CanvasScale {
    static constexpr Vec2 kReference{1242, 2688};

    // Screen pixels per canvas unit.
    static float Factor() {
        const float fx = static_cast<float>(Screen::width) / kReference.x;
        const float fy = static_cast<float>(Screen::height) / kReference.y;
        const float f = fx < fy ? fx : fy;
        return f > 0 ? f : 1.0f;
    }
    // The canvas's size in canvas units (at least the reference in one direction).
    static Vec2 Size() {
        return Vec2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)} / Factor();
    }
    static Vec2 ToScreen(Vec2 canvas) { return canvas * Factor(); }
    static Vec2 ToCanvas(Vec2 screen) { return screen / Factor(); }
};

}  // namespace ravel
