#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlFunctions.h"

namespace ravel {

// Meshes on the GPU, uploaded once per mesh (again when its version changes)
// and kept by the mesh's id for as long as the mesh lives. A vertex is a
// position, a normal (floats) and a colour (4 bytes): 28 bytes.
class GlMeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;  // freed with the mesh (see Sweep)
        uint64_t version = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
        // False when an index names a vertex the mesh does not have: nothing is
        // uploaded and nothing drawn (logged once per version).
        bool valid = false;
    };

    explicit GlMeshCache(const GlFunctions& gl) : gl_(gl) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's buffers, uploaded now if they are missing or stale.
    const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the buffers of meshes that no longer exist.
    void Sweep();
    size_t size() const { return entries_.size(); }

private:
    void Upload(const Mesh& mesh, Entry& e);
    void Free(Entry& e);

    const GlFunctions& gl_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace ravel
