#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/render/gl/GlFunctions.h"

namespace ravel {

// Quads streamed to the GPU each frame: a vertex buffer refilled per frame (4
// vertices a quad, in order around the quad) and a shared pattern of indices
// (0 1 2, 0 2 3 per quad), grown as needed. Blob shadows, particles and the UI
// each use one.
class GlQuadBatch {
public:
    struct Attribute {
        GLuint location;
        GLint components;
        GLenum type;  // GL_FLOAT, or GL_UNSIGNED_BYTE (read as 0..1)
        size_t offset;
    };

    GlQuadBatch() = default;
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    void Create(const GlFunctions& gl, size_t vertexSize, std::initializer_list<Attribute> attributes);
    // Replaces the buffer's contents: quadCount quads of 4 vertices each.
    void Upload(const void* vertices, size_t quadCount);
    // Draws quads [first, first + count) of the last upload.
    void Draw(size_t firstQuad, size_t quadCount);

private:
    void EnsureIndices(size_t quads);

    const GlFunctions* gl_ = nullptr;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t vertexSize_ = 0;
    size_t indexQuads_ = 0;  // quads the index buffer covers
};

}  // namespace ravel
