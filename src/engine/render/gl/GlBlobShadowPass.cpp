/*
 * Turns the shadow-casting renderers into one batch of flat ground quads and blends them over the
 * scene. Create builds the program and the vertex layout and must succeed before Draw. Draw
 * places, fades and culls each shadow on the CPU from RenderSettings and the GlFrame, and the
 * fragment shader rounds each quad into a soft disc and fades it into the fog. The GL state Draw
 * changes for blending, depth writes and polygon offset is switched back before it returns.
 */
#include "engine/render/gl/GlBlobShadowPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace ravel {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in float aAlpha;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vLocal;
out float vAlpha;
out vec3 vToCamera;  // interpolates exactly, unlike a distance
void main() {
    vLocal = aLocal;
    vAlpha = aAlpha;
    vToCamera = aPosition - uCameraPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The disc is darkest out to 0.3 of its radius and clear from 1.0 on, so the quad's corners, at
// about 1.41, never show.
constexpr const char* kFragment = R"(
in vec2 vLocal;
in float vAlpha;
in vec3 vToCamera;
uniform vec3 uFog;  // start, 1 / (end - start), on
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float a = vAlpha * (1.0 - smoothstep(0.3, 1.0, r));
    // Into the fog the shadow fades with the ground it lies on.
    a *= 1.0 - uFog.z * clamp((length(vToCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Shadows fade out over this many of their widths above the ground (at least 3 units).
constexpr float kFadeWidths = 2.0f;
constexpr float kMinFadeHeight = 3.0f;
// Just above the ground, against flicker on the ground's own faces.
constexpr float kLift = 0.02f;

}  // namespace

bool GlBlobShadowPass::Create(bool isGles, std::string* error) {
    if (!program_.Build(gl_, isGles, kVertex, kFragment, error)) return false;
    uViewProjection_ = program_.Uniform("uViewProjection");
    uCameraPosition_ = program_.Uniform("uCameraPosition");
    uFog_ = program_.Uniform("uFog");
    // Locations 0, 1 and 2 must match the layout lines in kVertex, so a change to Vertex has to be
    // made in both.
    batch_.Create(gl_, sizeof(Vertex),
                  {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                   {1, 2, GL_FLOAT, offsetof(Vertex, local)},
                   {2, 1, GL_FLOAT, offsetof(Vertex, alpha)}});
    return true;
}

int GlBlobShadowPass::Draw(const GlFrame& frame, const std::vector<MeshRenderer*>& renderers) {
    const float maxDistance = RenderSettings::shadowDistance;
    const float strength = std::clamp(RenderSettings::blobShadowStrength, 0.0f, 1.0f);
    // Leaves before any GL call, and keeps the division by maxDistance below away from zero.
    if (maxDistance <= 0 || strength <= 0) return 0;
    const float ground = RenderSettings::blobShadowGroundHeight;
    vertices_.clear();
    for (const MeshRenderer* r : renderers) {
        if (!r->castShadow || !r->mesh) continue;
        const Bounds b = r->worldBounds();
        if (b.max.y < ground) continue;  // under the ground
        const Vec3 centre{b.center().x, ground + kLift, b.center().z};
        const float distance = Vec3::Distance(centre, frame.cameraPosition);
        if (distance >= maxDistance) continue;
        const Vec3 e = b.extents();
        // Extents are half sizes, so this is the wider half side plus 15 percent. The floor keeps
        // a small shadow for a box with no width.
        float radius = std::max(std::max(e.x, e.z) * 1.15f, 0.05f);
        const float height = std::max(b.min.y - ground, 0.0f);
        // 0 on the ground, 1 where the shadow is gone. With radius 1 the fade height is 4, so a
        // box 1 unit up has rise 0.25 and keeps three quarters of its strength.
        const float rise = std::min(height / std::max(kFadeWidths * 2 * radius, kMinFadeHeight), 1.0f);
        float alpha = strength * (1.0f - rise);
        // The last fifth of the shadow distance fades out.
        alpha *= std::min((maxDistance - distance) / (0.2f * maxDistance), 1.0f);
        // At this alpha black shifts an 8-bit channel by about half a step at most, so the quad is
        // not worth drawing.
        if (alpha <= 0.002f) continue;
        // Shrunk only now, as rise is worked out from the full radius. The cull below then tests
        // the quad as drawn.
        radius *= 1.0f - 0.35f * rise;
        if (!frame.Visible({centre - Vec3{radius, 0, radius}, centre + Vec3{radius, 0, radius}})) continue;
        // The signs serve twice: as offsets from the centre and as the local coordinates whose
        // length the shader fades by.
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const auto& c : corners)
            vertices_.push_back({{centre.x + c[0] * radius, centre.y, centre.z + c[1] * radius}, {c[0], c[1]}, alpha});
    }
    const size_t quads = vertices_.size() / 4;
    if (quads == 0) return 0;
    program_.Use();
    gl_.UniformMatrix4fv(uViewProjection_, 1, GL_FALSE, frame.viewProjection.m);
    gl_.Uniform3f(uCameraPosition_, frame.cameraPosition.x, frame.cameraPosition.y, frame.cameraPosition.z);
    gl_.Uniform3f(uFog_, frame.fogStart, frame.fogInverseRange, frame.fogOn);
    batch_.Upload(vertices_.data(), quads);
    gl_.Enable(GL_BLEND);
    // The alpha factors zero and one leave the target's alpha as it was; only the colour darkens.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The discs blend without marking the depth buffer, so they cannot hide anything drawn later.
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_POLYGON_OFFSET_FILL);
    // Pulls the depth values towards the viewer, helping kLift where depth steps are coarse.
    gl_.PolygonOffset(-1.0f, -4.0f);
    batch_.Draw(0, quads);
    gl_.Disable(GL_POLYGON_OFFSET_FILL);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    return static_cast<int>(quads);
}

}  // namespace ravel
