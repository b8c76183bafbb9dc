/*
 * Sets up four drawing passes over one table of GL functions, then runs them in a fixed order each
 * frame. Draw gathers camera and fog into a GlFrame that is handed to the passes, and has the UI
 * laid out before anything is cleared or drawn, because the 3D pass must know which meshes the
 * canvases have claimed. A failure during construction leaves ok_ false, and drawing, reading back
 * and finishing then do nothing.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlBlobShadowPass.h"
#include "engine/render/gl/GlFrame.h"
#include "engine/render/gl/GlMeshPass.h"
#include "engine/render/gl/GlParticlePass.h"
#include "engine/render/gl/GlUiPass.h"

namespace ravel {

namespace {
// Every this many frames the buffers of meshes that are gone are freed.
constexpr int kSweepPeriod = 120;
}  // namespace

// The function table has to be loaded before any pass is created. The mesh, particle and UI passes
// keep a reference to gl_, so it must outlive them; it is declared before them and so is destroyed
// after them.
GlRenderer::GlRenderer(const GlLoader& loader, bool isGles, int width, int height)
    : isGles_(isGles), width_(width), height_(height) {
    std::string missing;
    if (!gl_.Load(loader, &missing)) {
        Fail("no OpenGL function " + missing);
        return;
    }
    meshes_ = std::make_unique<GlMeshPass>(gl_);
    shadows_ = std::make_unique<GlBlobShadowPass>(gl_);
    particles_ = std::make_unique<GlParticlePass>(gl_);
    ui_ = std::make_unique<GlUiPass>(gl_);
    std::string why;
    if (!meshes_->Create(isGles, &why)) {
        Fail("mesh shader: " + why);
        return;
    }
    if (!shadows_->Create(isGles, &why)) {
        Fail("shadow shader: " + why);
        return;
    }
    if (!particles_->Create(isGles, &why)) {
        Fail("particle shader: " + why);
        return;
    }
    if (!ui_->Create(isGles, &why)) {
        Fail("UI shader: " + why);
        return;
    }
    // Reached only when all four passes have built their shaders.
    ok_ = true;
    const auto* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
    Log::Info(std::string("render: ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
}

// Defaulted here, where the pass types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Fail(const std::string& why) {
    error_ = why;
    ok_ = false;
    Log::Error("render: " + why);
    return false;
}

void GlRenderer::SetViewport(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

// The counts are zeroed before the early return, so a skipped frame reports zeros rather than the
// figures of the one before.
void GlRenderer::Draw(World& world) {
    stats_ = {};
    if (!ok_ || width_ <= 0 || height_ <= 0) return;

    GlFrame frame;
    frame.width = width_;
    frame.height = height_;
    Camera* camera = Camera::main();
    Color background = Color::Black();
    if (camera) {
        const Transform& t = camera->transform();
        frame.hasCamera = true;
        frame.SetViewProjection(camera->viewProjectionMatrix());
        frame.cameraPosition = t.position();
        frame.cameraRight = t.right();
        frame.cameraUp = t.up();
        frame.fieldOfView = camera->fieldOfView;
        background = camera->backgroundColor;
    }
    if (RenderSettings::fog) {
        frame.fogOn = 1;
        frame.fogStart = RenderSettings::fogStartDistance;
        // A start of 20 and an end of 70 give 1/50 = 0.02. An end at or before the start gives
        // 1/0.0001 = 10000, a sudden wall of fog instead of a division by zero.
        frame.fogInverseRange = 1.0f / std::max(RenderSettings::fogEndDistance - frame.fogStart, 1e-4f);
        frame.fogColor = RenderSettings::fogColor;
    }

    // The UI first, off screen: laying out texts may add glyphs to the atlas.
    ui_->Build(world, frame);

    gl_.Viewport(0, 0, width_, height_);
    // Clear obeys the colour and depth masks, so both are opened first.
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_.DepthMask(GL_TRUE);
    gl_.ClearColor(background.r, background.g, background.b, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_CULL_FACE);

    if (frame.hasCamera) {
        std::vector<MeshRenderer*> renderers = MeshRenderer::Enabled(world);
        // Meshes hung in the screen's canvases are the UI's, drawn in its place.
        const std::vector<const MeshRenderer*>& ui = ui_->screenModels();
        // Without this a mesh hung in a canvas would be drawn twice, and would reach the shadow
        // pass too, which gets the same list.
        if (!ui.empty())
            renderers.erase(
                std::remove_if(renderers.begin(), renderers.end(),
                               [&](const MeshRenderer* r) { return std::find(ui.begin(), ui.end(), r) != ui.end(); }),
                renderers.end());
        meshes_->Collect(frame, renderers);
        meshes_->DrawOpaque(frame);
        stats_.shadows = shadows_->Draw(frame, renderers);
        meshes_->DrawTransparent(frame);
        stats_.meshDraws = meshes_->drawCount();
        stats_.particles = particles_->Draw(frame, ParticleSystem::Enabled(world));
        ui_->DrawWorldSpace(frame);
    }
    // Outside the camera test: screen-space canvases appear even when no camera exists.
    ui_->DrawScreenSpace(frame, *meshes_);
    stats_.uiQuads = ui_->quadCount();

    // Only frames that were really drawn count towards the sweep.
    if (++frames_ % kSweepPeriod == 0) meshes_->cache().Sweep();
}

void GlRenderer::Finish() {
    if (ok_) gl_.Finish();
}

bool GlRenderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (!ok_ || width_ <= 0 || height_ <= 0) return false;
    width = width_;
    height = height_;
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height_));
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    // GL hands over the bottom row first, while rgba starts at the top: with a height of 3, row 0
    // is copied from row 2.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height_ - 1 - y) * row], row);
    return true;
}

}  // namespace ravel
