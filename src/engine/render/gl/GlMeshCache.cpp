/*
 * Keeps one vertex array with a vertex and an index buffer for each mesh id. Get makes the GL
 * objects the first time a mesh is asked for, and Upload refills them when the stored version
 * differs from the mesh's. The cache holds meshes weakly, so Sweep can find the dead ones and free
 * their buffers; the destructor frees what is left. The GL context must be current for all of
 * this, destruction included.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace ravel {

namespace {

// Copied to the GPU as raw bytes, so the attribute offsets in Get depend on this layout. The
// assert below catches padding: 12 + 12 + 4 = 28.
struct MeshVertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
};
static_assert(sizeof(MeshVertex) == 28);

// Adding a half rounds to nearest: 0.5 gives 128. The clamp keeps the cast within a byte.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_) Free(e);
}

void GlMeshCache::Free(Entry& e) {
    gl_.DeleteBuffers(1, &e.vbo);
    gl_.DeleteBuffers(1, &e.ibo);
    gl_.DeleteVertexArrays(1, &e.vao);
    e.vao = e.vbo = e.ibo = 0;
}

const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    // An unknown id gets an empty entry, whose zero vao marks it as having no GL objects yet.
    // References to entries survive later insertions, so callers may hold several at once.
    Entry& e = entries_[mesh->id()];
    if (!e.vao) {
        e.mesh = mesh;
        gl_.GenVertexArrays(1, &e.vao);
        gl_.GenBuffers(1, &e.vbo);
        gl_.GenBuffers(1, &e.ibo);
        gl_.BindVertexArray(e.vao);
        gl_.BindBuffer(GL_ARRAY_BUFFER, e.vbo);
        // The vertex array remembers this binding, so Upload reaches the index buffer by binding
        // the vertex array alone. The array buffer is not remembered that way and has to be bound
        // again there.
        gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = sizeof(MeshVertex);
        gl_.EnableVertexAttribArray(0);
        gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
        gl_.EnableVertexAttribArray(1);
        gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        gl_.EnableVertexAttribArray(2);
        // GL_TRUE maps the bytes 0..255 to 0..1 in the shader.
        gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
        gl_.BindVertexArray(0);
    }
    if (e.version != mesh->version()) Upload(*mesh, e);
    return e;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& e) {
    const size_t n = mesh.positions.size();
    // Stored before the index check, so a bad mesh is not checked and logged again at each Get.
    e.version = mesh.version();
    e.valid = std::all_of(mesh.indices.begin(), mesh.indices.end(), [n](uint32_t i) { return i < n; });
    if (!e.valid) {
        Log::Error("render: a mesh of " + std::to_string(n) + " vertices has an index beyond them; not drawn");
        return;
    }
    // Colours count only when there is one per vertex, otherwise all are white. Normals are filled
    // in one by one, with up where the list runs short.
    const bool hasColors = mesh.colors.size() == n;
    std::vector<MeshVertex> vertices(n);
    for (size_t i = 0; i < n; ++i) {
        MeshVertex& v = vertices[i];
        std::memcpy(v.position, &mesh.positions[i], sizeof v.position);
        const Vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : Vec3::Up();
        std::memcpy(v.normal, &normal, sizeof v.normal);
        const Color c = hasColors ? mesh.colors[i] : Color::White();
        v.color[0] = ToByte(c.r);
        v.color[1] = ToByte(c.g);
        v.color[2] = ToByte(c.b);
        v.color[3] = ToByte(c.a);
    }
    gl_.BindVertexArray(e.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, e.vbo);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                   GL_STATIC_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    gl_.BindVertexArray(0);
}

// Erasing ends the entry, so this must not run while a reference from Get is still in use.
void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ravel
