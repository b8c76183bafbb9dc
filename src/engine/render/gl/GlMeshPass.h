#pragma once
#include <string>
#include <vector>

#include "engine/render/gl/GlFrame.h"
#include "engine/render/gl/GlFunctions.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"

namespace ravel {

class Material;
class MeshRenderer;

// The meshes: lit by the ambient and the one directional light (Lambert), plus
// the material's emission, under linear fog. Opaque parts first, then the
// transparent ones back to front.
class GlMeshPass {
public:
    explicit GlMeshPass(const GlFunctions& gl) : gl_(gl), cache_(gl) {}

    bool Create(bool isGles, std::string* error);
    // Sorts the visible renderers' parts into opaque and transparent ones.
    void Collect(const GlFrame& frame, const std::vector<MeshRenderer*>& renderers);
    void DrawOpaque(const GlFrame& frame);
    // Blended, without depth writes, farthest first.
    void DrawTransparent(const GlFrame& frame);
    // Meshes hung in a screen-space canvas, over what is drawn already: the
    // depth buffer is cleared, then they are drawn with the pixel projection,
    // unfogged and lit from the front, whatever the 3D camera sees.
    struct Model {
        const MeshRenderer* renderer;
        Mat4 model;  // its local-to-world, in screen pixels
    };
    void DrawOverlay(const GlFrame& frame, const Mat4& pixels, const std::vector<Model>& models);
    int drawCount() const { return static_cast<int>(opaque_.size() + transparent_.size()); }

    GlMeshCache& cache() { return cache_; }

private:
    struct Item {
        const GlMeshCache::Entry* gpu;
        uint64_t meshId;
        const Material* material;
        Mat4 model;
        uint32_t firstIndex, indexCount;
        float distance;  // from the camera, for the back-to-front order
    };
    void Begin(const GlFrame& frame);
    void Begin(const Mat4& viewProjection, const Vec3& cameraPosition, const Vec3& toLight, const Vec3& fog,
               const Color& fogColor);
    void AddParts(const MeshRenderer& r, const GlMeshCache::Entry& gpu, const Mat4& model, float distance);
    void DrawItem(const Item& item);
    // Items that let what is behind show through: blended, not writing depth.
    void DrawBlended(const std::vector<Item>& items);
    void End();

    const GlFunctions& gl_;
    GlMeshCache cache_;
    GlProgram program_;
    GLint uModel_ = -1, uNormalMatrix_ = -1, uViewProjection_ = -1, uCameraPosition_ = -1;
    GLint uColor_ = -1, uEmission_ = -1, uLit_ = -1;
    GLint uLightDirection_ = -1, uLightColor_ = -1, uAmbient_ = -1, uFog_ = -1, uFogColor_ = -1;
    std::vector<Item> opaque_, transparent_;
    bool mirrored_ = false;  // the front face is turned for mirroring matrices
};

}  // namespace ravel
