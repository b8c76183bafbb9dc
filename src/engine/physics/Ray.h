#pragma once
#include "engine/math/Vec3.h"

namespace ravel {

// A half-line: origin plus a unit direction (the constructor normalises it).
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(d.Normalized()) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace ravel
