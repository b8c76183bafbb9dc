/*
 * Keeps a mesh's identity apart from its contents, so a cache keyed by id() can tell when its data
 * is stale. Construction, even by copy or move, draws a fresh id from one process-wide counter,
 * while assignment keeps the target's id and raises its version. The bounds travel with the arrays
 * and are recomputed only in MarkChanged().
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace ravel {

namespace {
uint64_t NextMeshId() {
    // Atomic, so meshes made on different threads still get different ids.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(const Mesh& o)
    : positions(o.positions),
      normals(o.normals),
      colors(o.colors),
      uvs(o.uvs),
      indices(o.indices),
      subMeshes(o.subMeshes),
      id_(NextMeshId()),
      bounds_(o.bounds_) {}

Mesh::Mesh(Mesh&& o) noexcept
    : positions(std::move(o.positions)),
      normals(std::move(o.normals)),
      colors(std::move(o.colors)),
      uvs(std::move(o.uvs)),
      indices(std::move(o.indices)),
      subMeshes(std::move(o.subMeshes)),
      id_(NextMeshId()),
      bounds_(o.bounds_) {}

Mesh& Mesh::operator=(const Mesh& o) {
    if (this != &o) {
        positions = o.positions;
        normals = o.normals;
        colors = o.colors;
        uvs = o.uvs;
        indices = o.indices;
        subMeshes = o.subMeshes;
        bounds_ = o.bounds_;
        ++version_;
    }
    return *this;
}

Mesh& Mesh::operator=(Mesh&& o) noexcept {
    if (this != &o) {
        positions = std::move(o.positions);
        normals = std::move(o.normals);
        colors = std::move(o.colors);
        uvs = std::move(o.uvs);
        indices = std::move(o.indices);
        subMeshes = std::move(o.subMeshes);
        bounds_ = o.bounds_;
        ++version_;
    }
    return *this;
}

void Mesh::MarkChanged() {
    ++version_;
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real point, so the box covers nothing but the positions.
    bounds_ = {positions[0], positions[0]};
    for (const Vec3& p : positions) bounds_.Encapsulate(p);
}

Mesh::SubMesh Mesh::part(int i) const {
    // Here i is ignored; below it must lie in 0 .. partCount() - 1, as nothing checks it.
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return subMeshes[static_cast<size_t>(i)];
}

}  // namespace ravel
