#pragma once
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace ravel {

// An axis-aligned box: a mesh's extent in its own space, or a renderer's in the world.
struct Bounds {
    Vec3 min, max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }

    // Grows to take in the point.
    void Encapsulate(const Vec3& p);
    // The box around this box's eight corners after the matrix (affine).
    Bounds Transformed(const Mat4& m) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace ravel
