#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics/Ray.h"

namespace ravel {

// World boxes filed by the columns of a uniform grid over x and z (the street is
// flat), for ray casts: a ray looks only at the boxes in the columns it crosses,
// column by column from its origin, and stops once the columns lie beyond its
// best hit. Boxes too wide for the grid (the road) are kept apart and always
// looked at. Built in one go; a changed set of boxes is built again.
class ShapeGrid {
public:
    struct Box {
        Vec3 min, max;
        int item;  // the caller's number for it, 0 or more
    };

    void Build(const std::vector<Box>& boxes);
    void Clear() { Build({}); }

    // Calls hit(item, limit) for every box the ray (unit direction) meets within
    // limit, each once, columns nearest the origin first; hit returns the new
    // limit (its best hit's distance, or limit unchanged).
    template <class Hit>
    void Cast(const Ray& ray, float limit, Hit&& hit) const;

private:
    // Where the ray enters and leaves the box, if it meets it within limit.
    static bool Meets(const Box& b, const Ray& ray, const Vec3& inverse, float limit);

    std::vector<Box> wide_;
    std::vector<Box> filed_;             // the boxes in the grid, by column
    std::vector<uint32_t> columnStart_;  // into filed_, one per column plus an end
    float originX_ = 0, originZ_ = 0;    // the corner of column (0, 0)
    float cell_ = 1;                     // a column's width and depth
    int columnsX_ = 0, columnsZ_ = 0;
    std::vector<float> sizes_;  // Build's own, kept to reuse their storage
    std::vector<char> isWide_;
    std::vector<uint32_t> fill_;
    mutable std::vector<uint32_t> seen_;  // per item: the cast that last looked at it
    mutable uint32_t cast_ = 0;
};

template <class Hit>
void ShapeGrid::Cast(const Ray& ray, float limit, Hit&& hit) const {
    const Vec3 inverse{1 / ray.direction.x, 1 / ray.direction.y, 1 / ray.direction.z};
    for (const Box& b : wide_)
        if (Meets(b, ray, inverse, limit)) limit = hit(b.item, limit);
    if (columnsX_ == 0) return;
    if (++cast_ == 0) {  // the stamps wrapped: start them again
        std::fill(seen_.begin(), seen_.end(), 0);
        cast_ = 1;
    }

    // The part of the ray over the grid, in x and z.
    const float maxX = originX_ + cell_ * static_cast<float>(columnsX_);
    const float maxZ = originZ_ + cell_ * static_cast<float>(columnsZ_);
    float tEnter = 0, tExit = limit;
    const float lo[2] = {originX_, originZ_}, hi[2] = {maxX, maxZ};
    const float o[2] = {ray.origin.x, ray.origin.z}, inv[2] = {inverse.x, inverse.z};
    for (int k = 0; k < 2; ++k) {
        float t0 = (lo[k] - o[k]) * inv[k], t1 = (hi[k] - o[k]) * inv[k];
        if (t0 > t1) std::swap(t0, t1);
        if (std::isnan(t0) || std::isnan(t1)) {  // along an edge of the grid
            if (o[k] < lo[k] || o[k] > hi[k]) return;
            continue;
        }
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
    }
    if (tEnter > tExit) return;

    // Walk the columns from where the ray enters the grid (2D DDA).
    const float startX = (o[0] + ray.direction.x * tEnter - originX_) / cell_;
    const float startZ = (o[1] + ray.direction.z * tEnter - originZ_) / cell_;
    int cx = std::clamp(static_cast<int>(startX), 0, columnsX_ - 1);
    int cz = std::clamp(static_cast<int>(startZ), 0, columnsZ_ - 1);
    const int stepX = ray.direction.x > 0 ? 1 : -1, stepZ = ray.direction.z > 0 ? 1 : -1;
    const float deltaX = std::fabs(cell_ * inverse.x), deltaZ = std::fabs(cell_ * inverse.z);
    auto nextBoundary = [&](int c, int step, float origin, float o1, float inv1) {
        const float edge = origin + cell_ * static_cast<float>(step > 0 ? c + 1 : c);
        return (edge - o1) * inv1;
    };
    float nextX = ray.direction.x == 0 ? INFINITY : nextBoundary(cx, stepX, originX_, o[0], inverse.x);
    float nextZ = ray.direction.z == 0 ? INFINITY : nextBoundary(cz, stepZ, originZ_, o[1], inverse.z);
    float t = tEnter;
    while (t <= limit) {
        const uint32_t column = static_cast<uint32_t>(cz * columnsX_ + cx);
        for (uint32_t i = columnStart_[column]; i < columnStart_[column + 1]; ++i) {
            const Box& b = filed_[i];
            if (seen_[b.item] == cast_) continue;
            seen_[b.item] = cast_;
            if (Meets(b, ray, inverse, limit)) limit = hit(b.item, limit);
        }
        if (nextX < nextZ) {
            t = nextX;
            nextX += deltaX;
            cx += stepX;
            if (cx < 0 || cx >= columnsX_) return;
        } else {
            t = nextZ;
            nextZ += deltaZ;
            cz += stepZ;
            if (cz < 0 || cz >= columnsZ_) return;
        }
    }
}

}  // namespace ravel
