#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Bounds.h"

namespace ravel {

// Triangles in the object's own space, shared by the renderers that draw them
// (std::shared_ptr<const Mesh>). Triangles are wound clockwise seen from their
// front, so for a triangle (a, b, c) Cross(b - a, c - a) points out of it (the
// left-handed rule); back faces are culled.
//
// A mesh may be split into parts (sub-meshes: ranges of the index list), each
// drawn with its own material. After changing the arrays call MarkChanged(): it
// recomputes the bounds and tells the renderer to upload the mesh again.
class Mesh {
public:
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;       // one per position, unit length
    std::vector<Color> colors;       // empty, or one per position: multiplies the material's colour
    std::vector<Vec2> uvs;           // empty, or one per position
    std::vector<uint32_t> indices;   // three per triangle
    std::vector<SubMesh> subMeshes;  // empty: the whole index list is one part

    Mesh();
    // A copy is a new mesh (its own id), with the same contents.
    Mesh(const Mesh& o);
    Mesh(Mesh&& o) noexcept;
    Mesh& operator=(const Mesh& o);
    Mesh& operator=(Mesh&& o) noexcept;

    // Unique to this mesh for the life of the process: the GPU cache's key.
    uint64_t id() const { return id_; }
    // Changes on every MarkChanged().
    uint64_t version() const { return version_; }
    // In the mesh's own space, from the positions at the last MarkChanged().
    const Bounds& bounds() const { return bounds_; }
    void MarkChanged();

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // At least 1: a mesh without sub-meshes is one part.
    int partCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh part(int i) const;

private:
    uint64_t id_;
    uint64_t version_ = 1;
    Bounds bounds_;
};

}  // namespace ravel
