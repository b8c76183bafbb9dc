#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlFunctions.h"

namespace ravel {

class GlBlobShadowPass;
class GlMeshPass;
class GlParticlePass;
class GlUiPass;

// Draws the world with OpenGL 3.3 core or OpenGL ES 3.0 (WebGL 2), in this order:
//   clear to the main camera's background colour (black without a camera);
//   the opaque meshes; the blob shadows; the transparent meshes, back to front;
//   the particles; the world-space canvases (with the 3D camera); the
//   screen-space canvases, over everything.
//
// Make it with the context current, from the platform's function lookup:
//     auto gl = std::make_unique<GlRenderer>(
//         [&platform](const char* name) { return platform.GetGlProcAddress(name); },
//         platform.isGles(), platform.drawableWidth(), platform.drawableHeight());
//     if (gl->ok()) engine.SetRenderer(std::move(gl));
// and tell it about every resize (SetViewport) as well as Screen. Draw leaves the
// frame in the back buffer: read it (ReadPixels) before swapping buffers.
class GlRenderer final : public RenderBackend {
public:
    struct Stats {
        int meshDraws = 0, shadows = 0, particles = 0, uiQuads = 0;
    };

    GlRenderer(const GlLoader& loader, bool isGles, int width, int height);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when a function is missing or a shader failed (see error(), also
    // logged); such a renderer draws nothing.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    bool isGles() const { return isGles_; }

    // The drawable's size in pixels.
    void SetViewport(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    void Draw(World& world) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
    // Waits until the GPU has drawn everything asked of it (benchmarks).
    void Finish();

    const Stats& lastFrame() const { return stats_; }

private:
    bool Fail(const std::string& why);

    GlFunctions gl_;
    bool isGles_;
    int width_, height_;
    bool ok_ = false;
    std::string error_;
    std::unique_ptr<GlMeshPass> meshes_;
    std::unique_ptr<GlBlobShadowPass> shadows_;
    std::unique_ptr<GlParticlePass> particles_;
    std::unique_ptr<GlUiPass> ui_;
    Stats stats_;
    int frames_ = 0;
};

}  // namespace ravel
