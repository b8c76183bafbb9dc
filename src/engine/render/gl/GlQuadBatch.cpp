/*
 * Keeps a vertex array, a vertex buffer and an index buffer for drawing runs of quads as indexed
 * triangles. Create comes first; then Upload replaces the vertices and Draw picks ranges of them.
 * The indices depend only on a quad's number, so they are rewritten just when an upload needs more
 * of them.
 */
#include "engine/render/gl/GlQuadBatch.h"

#include <cstdint>

namespace ravel {

GlQuadBatch::~GlQuadBatch() {
    if (!gl_) return;
    gl_->DeleteBuffers(1, &vbo_);
    gl_->DeleteBuffers(1, &ibo_);
    gl_->DeleteVertexArrays(1, &vao_);
}

void GlQuadBatch::Create(const GlFunctions& gl, size_t vertexSize, std::initializer_list<Attribute> attributes) {
    gl_ = &gl;
    vertexSize_ = vertexSize;
    gl.GenVertexArrays(1, &vao_);
    gl.GenBuffers(1, &vbo_);
    gl.GenBuffers(1, &ibo_);
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);  // kept by the vertex array
    for (const Attribute& a : attributes) {
        gl.EnableVertexAttribArray(a.location);
        // Bytes are normalised, so 255 reads as 1.0. The call also records vbo_ in the vertex
        // array, so Draw need not bind it.
        gl.VertexAttribPointer(a.location, a.components, a.type, a.type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                               static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(a.offset));
    }
    gl.BindVertexArray(0);
    EnsureIndices(256);
}

void GlQuadBatch::EnsureIndices(size_t quads) {
    if (quads <= indexQuads_) return;
    // Doubling keeps regrowth rare: from 256, a need for 600 quads gives 1024.
    size_t n = indexQuads_ ? indexQuads_ : 256;
    while (n < quads) n *= 2;
    std::vector<uint32_t> indices(n * 6);
    for (size_t q = 0; q < n; ++q) {
        const uint32_t v = static_cast<uint32_t>(q * 4);
        const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        for (int k = 0; k < 6; ++k) indices[q * 6 + static_cast<size_t>(k)] = quad[k];
    }
    // The index buffer binding belongs to the vertex array, so binding that array selects ibo_ for
    // BufferData.
    gl_->BindVertexArray(vao_);
    gl_->BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                    GL_STATIC_DRAW);
    gl_->BindVertexArray(0);
    indexQuads_ = n;
}

void GlQuadBatch::Upload(const void* vertices, size_t quadCount) {
    // An empty upload leaves the old vertices in place.
    if (quadCount == 0) return;
    EnsureIndices(quadCount);
    gl_->BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_->BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCount * 4 * vertexSize_), vertices, GL_STREAM_DRAW);
}

void GlQuadBatch::Draw(size_t firstQuad, size_t quadCount) {
    if (quadCount == 0) return;
    gl_->BindVertexArray(vao_);
    // The indices are absolute: firstQuad 10 starts at byte 240, whose first index is vertex 40.
    gl_->DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(firstQuad * 6 * sizeof(uint32_t)));
    gl_->BindVertexArray(0);
}

}  // namespace ravel
