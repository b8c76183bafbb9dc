/*
 * Files boxes by the grid columns they cover and tests a ray against one box. Build picks a column
 * size from the boxes, then makes two passes: the first counts the entries per column, the second
 * writes them into one flat array that columnStart_ indexes. Boxes covering too many columns go to
 * wide_ instead. Cast reads these arrays, so a new set of boxes needs a full Build first.
 */
#include "engine/physics/ShapeGrid.h"

#include <algorithm>
#include <cmath>

namespace ravel {

namespace {

constexpr int kMostColumns = 1 << 16;  // the grid's size at most
constexpr int kWideColumns = 64;       // a box over more columns than this is kept apart

}  // namespace

// Narrows the ray's interval by one pair of planes at a time; an empty interval is a miss.
// Starting at 0 rejects boxes behind the origin and accepts one that contains it.
bool ShapeGrid::Meets(const Box& b, const Ray& ray, const Vec3& inverse, float limit) {
    float tEnter = 0, tExit = limit;
    for (int k = 0; k < 3; ++k) {
        float t0 = (b.min[k] - ray.origin[k]) * inverse[k], t1 = (b.max[k] - ray.origin[k]) * inverse[k];
        if (t0 > t1) std::swap(t0, t1);
        // A zero direction component has an infinite inverse, and 0 times infinity is NaN when the
        // origin lies exactly on a face plane.
        if (std::isnan(t0) || std::isnan(t1)) {  // along the slab's face: inside if between its planes
            if (ray.origin[k] < b.min[k] || ray.origin[k] > b.max[k]) return false;
            continue;
        }
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    return true;
}

void ShapeGrid::Build(const std::vector<Box>& boxes) {
    wide_.clear();
    filed_.clear();
    columnsX_ = columnsZ_ = 0;
    int items = 0;
    // Cast indexes seen_ by item, so the highest number sets its size, not the count of boxes.
    for (const Box& b : boxes) items = std::max(items, b.item + 1);
    seen_.assign(static_cast<size_t>(items), 0);
    cast_ = 0;
    if (boxes.empty()) return;

    // Columns about twice the typical box's footprint, over the boxes' extent.
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY;
    std::vector<float>& sizes = sizes_;
    sizes.clear();
    for (const Box& b : boxes) {
        minX = std::min(minX, b.min.x);
        minZ = std::min(minZ, b.min.z);
        maxX = std::max(maxX, b.max.x);
        maxZ = std::max(maxZ, b.max.z);
        sizes.push_back(std::max(b.max.x - b.min.x, b.max.z - b.min.z));
    }
    // The median keeps a few huge boxes from stretching the columns: sizes 1, 2 and 40 give a cell
    // of 4. The floor avoids dividing by zero when the boxes have no footprint.
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
    cell_ = std::max(2 * sizes[sizes.size() / 2], 1e-3f);
    // For a 1000 by 1000 extent and a cell of 1, the doubling stops at 4, with 251 * 251 = 63001
    // columns.
    const float spanX = std::max(maxX - minX, cell_), spanZ = std::max(maxZ - minZ, cell_);
    while ((spanX / cell_ + 1) * (spanZ / cell_ + 1) > kMostColumns) cell_ *= 2;
    originX_ = minX;
    originZ_ = minZ;
    columnsX_ = static_cast<int>(spanX / cell_) + 1;
    columnsZ_ = static_cast<int>(spanZ / cell_) + 1;

    auto range = [this](const Box& b, int& x0, int& x1, int& z0, int& z1) {
        x0 = std::clamp(static_cast<int>((b.min.x - originX_) / cell_), 0, columnsX_ - 1);
        x1 = std::clamp(static_cast<int>((b.max.x - originX_) / cell_), 0, columnsX_ - 1);
        z0 = std::clamp(static_cast<int>((b.min.z - originZ_) / cell_), 0, columnsZ_ - 1);
        z1 = std::clamp(static_cast<int>((b.max.z - originZ_) / cell_), 0, columnsZ_ - 1);
    };
    // Count, then file (each column's boxes in the order given).
    columnStart_.assign(static_cast<size_t>(columnsX_ * columnsZ_) + 1, 0);
    std::vector<char>& wide = isWide_;
    wide.assign(boxes.size(), 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        int x0, x1, z0, z1;
        range(boxes[i], x0, x1, z0, z1);
        // 8 by 8 columns are still filed; 13 by 5 makes 65 and is kept apart.
        if ((x1 - x0 + 1) * (z1 - z0 + 1) > kWideColumns) {
            wide[i] = 1;
            wide_.push_back(boxes[i]);
            continue;
        }
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) ++columnStart_[static_cast<size_t>(z * columnsX_ + x) + 1];
    }
    // Counts were stored one place late, so the running sum yields starts: 0, 2, 0, 3 becomes 0,
    // 2, 2, 5.
    for (size_t c = 1; c < columnStart_.size(); ++c) columnStart_[c] += columnStart_[c - 1];
    filed_.resize(columnStart_.back());
    std::vector<uint32_t>& fill = fill_;
    // A write cursor per column; columnStart_ itself must stay intact for Cast.
    fill.assign(columnStart_.begin(), columnStart_.end() - 1);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (wide[i]) continue;
        int x0, x1, z0, z1;
        range(boxes[i], x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) filed_[fill[static_cast<size_t>(z * columnsX_ + x)]++] = boxes[i];
    }
}

}  // namespace ravel
