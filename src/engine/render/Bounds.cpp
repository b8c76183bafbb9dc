#include "engine/render/Bounds.h"

#include <algorithm>
#include <cmath>

namespace ravel {

void Bounds::Encapsulate(const Vec3& p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // Centre moved by the matrix; each world half-extent is the sum of the
    // absolute matrix entries times the local half-extents.
    const Vec3 c = m.MultiplyPoint3x4(center());
    const Vec3 e = extents();
    Vec3 we;
    for (int row = 0; row < 3; ++row)
        we[row] = std::fabs(m.at(row, 0)) * e.x + std::fabs(m.at(row, 1)) * e.y + std::fabs(m.at(row, 2)) * e.z;
    return {c - we, c + we};
}

}  // namespace ravel
