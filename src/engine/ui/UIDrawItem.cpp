#include "engine/ui/UIDrawItem.h"

#include <cmath>

namespace ravel {

bool UIDrawItem::ContainsScreenPoint(Vec2 p) const {
    // Solve origin + a * xAxis + b * yAxis = p in the xy plane: (a, b) is the
    // point in the element's local space.
    const float ux = matrix.at(0, 0), uy = matrix.at(1, 0);
    const float vx = matrix.at(0, 1), vy = matrix.at(1, 1);
    const float det = ux * vy - vx * uy;
    if (std::fabs(det) < 1e-12f) return false;
    const float dx = p.x - matrix.at(0, 3), dy = p.y - matrix.at(1, 3);
    const float a = (dx * vy - vx * dy) / det;
    const float b = (ux * dy - dx * uy) / det;
    return rect.Contains({a, b});
}

}  // namespace ravel
