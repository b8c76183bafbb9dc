/*
 * The culling and fog arithmetic the passes share. SetViewProjection has to run before Visible,
 * which reads the planes it derives.
 */
#include "engine/render/gl/GlFrame.h"

#include <algorithm>
#include <cmath>

namespace ravel {

void GlFrame::SetViewProjection(const Mat4& vp) {
    viewProjection = vp;
    // Each plane is the last row of the matrix plus or minus one of the others.
    const auto row = [&vp](int r) { return Vec4{vp.at(r, 0), vp.at(r, 1), vp.at(r, 2), vp.at(r, 3)}; };
    const Vec4 w = row(3);
    for (int i = 0; i < 3; ++i) {
        const Vec4 r = row(i);
        planes[2 * i] = {w.x + r.x, w.y + r.y, w.z + r.z, w.w + r.w};
        planes[2 * i + 1] = {w.x - r.x, w.y - r.y, w.z - r.z, w.w - r.w};
    }
    for (Vec4& p : planes) {
        const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Unit normals make the plane sum a distance in world units, comparable with the radius in
        // Visible. A near-zero normal is left alone to avoid dividing by zero.
        if (len > 1e-12f) p = {p.x / len, p.y / len, p.z / len, p.w / len};
    }
}

bool GlFrame::Visible(const Bounds& b) const {
    const Vec3 c = b.center();
    // The sphere encloses the box, so a box slightly outside may still pass.
    const float radius = b.extents().Length();
    for (const Vec4& p : planes)
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
    return true;
}

// With start 0 and end 300, distance 150 gives 0.5.
float GlFrame::FogAt(float distance) const {
    return fogOn * std::clamp((distance - fogStart) * fogInverseRange, 0.0f, 1.0f);
}

}  // namespace ravel
