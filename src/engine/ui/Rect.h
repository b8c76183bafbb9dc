#pragma once
#include "engine/math/Vec2.h"

namespace ravel {

// An axis-aligned rectangle in some 2D space (a UI element's local space, in
// canvas units): min is the bottom-left corner, max the top-right.
struct Rect {
    Vec2 min, max;

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    // Edges included.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace ravel
