#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gl/GlFrame.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlQuadBatch.h"
#include "engine/ui/UIDrawItem.h"

namespace ravel {

class GlMeshPass;
class MeshRenderer;
class World;

// The canvases. Images are their shape drawn by a signed distance in the
// fragment shader (rectangle, rounded rectangle, the ellipse of a circle or a
// ring), antialiased over one pixel, cut by their fill; texts are quads of the
// glyph atlas. Every graphic of every canvas goes into one vertex buffer, in
// draw-list order; world-space canvases draw with the 3D camera, screen-space
// ones over everything. No depth test: later is on top. Meshes hung in a
// screen-space canvas (a survivor's head in a portrait) are drawn in their place
// in the list with the pixel projection, each run over a cleared depth buffer,
// so they sit over what was drawn before them and under what comes after.
class GlUiPass {
public:
    explicit GlUiPass(const GlFunctions& gl) : gl_(gl) {}
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    bool Create(bool isGles, std::string* error);
    // Lays out every root canvas's graphics (which may add glyphs to the atlas)
    // and uploads the vertices and, when it changed, the atlas. Before drawing.
    void Build(World& world, const GlFrame& frame);
    void DrawWorldSpace(const GlFrame& frame);
    // With a pixel projection of the Screen's size over the whole drawable; the
    // canvases' meshes through meshes.
    void DrawScreenSpace(const GlFrame& frame, GlMeshPass& meshes);
    // The meshes hung in screen-space canvases at the last Build: the 3D pass
    // leaves them out.
    const std::vector<const MeshRenderer*>& screenModels() const { return screenModels_; }

    int quadCount() const { return static_cast<int>((worldVertices_ + screen_.size()) / 4); }

private:
    struct Vertex {
        float position[3];
        float local[2];  // from the shape's centre, in the element's units
        float uv[2];     // in the atlas (texts)
        uint8_t color[4];
        float shape[4];  // half width, half height, corner radius or ring thickness, kind
        float sweep;     // radial fill: degrees from the top, negative clockwise; 360 and more: no cut
    };

    void AddImage(const UIDrawItem& item, std::vector<Vertex>& out) const;
    void AddText(const UIDrawItem& item, float pixelsPerUnit, std::vector<Vertex>& out) const;
    void UploadAtlas();
    void Draw(const Mat4& viewProjection, size_t firstQuad, size_t quadCount);

    const GlFunctions& gl_;
    GlProgram program_;
    GlQuadBatch batch_;
    GLint uViewProjection_ = -1, uAtlas_ = -1;
    GLuint atlasTexture_ = 0;
    int atlasWidth_ = 0, atlasHeight_ = 0;
    uint64_t atlasVersion_ = 0;

    struct ModelAt {
        size_t quad;  // the screen-space quads drawn before it
        const MeshRenderer* model;
        Mat4 matrix;
    };
    std::vector<ModelAt> models_;
    std::vector<const MeshRenderer*> screenModels_;
    std::vector<Vertex> world_, screen_;
    size_t worldVertices_ = 0;  // the uploaded buffer: world-space vertices, then screen-space ones
};

}  // namespace ravel
