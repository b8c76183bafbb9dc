/*
 * Draws mesh renderers with one lit, fogged shader. Collect turns the visible ones into items, one
 * per mesh part, split into an opaque and a transparent list; DrawOpaque and DrawTransparent then
 * draw those lists, each between a Begin that sets the shared state and an End that undoes part of
 * it. DrawOverlay draws models under its own projection and light, but refills and empties the
 * same two lists, so it has to come after the scene's draws. Items point at cache entries and
 * materials, which must stay alive until they are drawn.
 */
#include "engine/render/gl/GlMeshPass.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace ravel {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec4 vColor;
out vec3 vToCamera;  // interpolates exactly, unlike a distance
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vToCamera = world.xyz - uCameraPosition;
    gl_Position = uViewProjection * world;
}
)";

// Ambient light runs from 0.7 of its value on a face turned straight down to 1.0 on one turned
// straight up. Fog is mixed in last, over emission as well: with a start of 0 and an end of 300, a
// fragment 150 units away is half fog colour.
constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vToCamera;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uLit;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;      // times its intensity
uniform vec3 uAmbient;
uniform vec3 uFog;             // start, 1 / (end - start), on
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor * vColor;
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uLightDirection), 0.0);
    // A touch more sky on faces turned up, a touch less on those turned down.
    vec3 ambient = uAmbient * (0.85 + 0.15 * n.y);
    vec3 lit = albedo.rgb * (ambient + uLightColor * diffuse);
    vec3 rgb = mix(albedo.rgb, lit, uLit) + uEmission;
    float fog = uFog.z * clamp((length(vToCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(rgb, uFogColor, fog), albedo.a);
}
)";

// Stands in for parts without a material. Being static it outlives the items that keep its
// address.
const Material& DefaultMaterial() {
    static const Material m(Color{0.8f, 0.8f, 0.8f, 1});
    return m;
}

}  // namespace

// Locations are looked up once, after the program has built; on failure they are left as they were
// and the reason comes from Build.
bool GlMeshPass::Create(bool isGles, std::string* error) {
    if (!program_.Build(gl_, isGles, kVertex, kFragment, error)) return false;
    uModel_ = program_.Uniform("uModel");
    uNormalMatrix_ = program_.Uniform("uNormalMatrix");
    uViewProjection_ = program_.Uniform("uViewProjection");
    uCameraPosition_ = program_.Uniform("uCameraPosition");
    uColor_ = program_.Uniform("uColor");
    uEmission_ = program_.Uniform("uEmission");
    uLit_ = program_.Uniform("uLit");
    uLightDirection_ = program_.Uniform("uLightDirection");
    uLightColor_ = program_.Uniform("uLightColor");
    uAmbient_ = program_.Uniform("uAmbient");
    uFog_ = program_.Uniform("uFog");
    uFogColor_ = program_.Uniform("uFogColor");
    return true;
}

// Needs Begin first: it relies on the bound program and on mirrored_ matching the front face set
// in OpenGL.
void GlMeshPass::DrawItem(const Item& item) {
    const Mat4& m = item.model;
    // Normals go through the inverse transpose of the upper 3x3: its columns are
    // the cross products of the matrix's columns, over the determinant.
    const Vec3 a{m.at(0, 0), m.at(1, 0), m.at(2, 0)}, b{m.at(0, 1), m.at(1, 1), m.at(2, 1)},
        c{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
    // For a scale of (2, 1, 1) the columns come out as (1,0,0), (0,2,0), (0,0,2): the true inverse
    // transpose times the determinant 2, which normalising removes.
    const Vec3 bc = Vec3::Cross(b, c), ca = Vec3::Cross(c, a), ab = Vec3::Cross(a, b);
    const float det = Vec3::Dot(a, bc);
    const float s = det < 0 ? -1.0f : 1.0f;  // the shader normalises: only the sign matters
    const float normal[9] = {bc.x * s, bc.y * s, bc.z * s, ca.x * s, ca.y * s, ca.z * s, ab.x * s, ab.y * s, ab.z * s};
    const bool mirrored = det < 0;
    // A negative determinant turns the triangles' winding round, so the front face must turn too
    // or culling would remove the wrong side. It is set only on a change, as neighbouring items
    // mostly agree.
    if (mirrored != mirrored_) {
        gl_.FrontFace(mirrored ? GL_CCW : GL_CW);
        mirrored_ = mirrored;
    }
    gl_.UniformMatrix4fv(uModel_, 1, GL_FALSE, m.m);
    gl_.UniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, normal);
    const Material& mat = *item.material;
    // An opaque material sends alpha 1 whatever its colour says; the vertex colour's alpha still
    // multiplies it in the shader.
    gl_.Uniform4f(uColor_, mat.color.r, mat.color.g, mat.color.b, mat.transparent ? mat.color.a : 1.0f);
    gl_.Uniform3f(uEmission_, mat.emissionColor.r, mat.emissionColor.g, mat.emissionColor.b);
    gl_.Uniform1f(uLit_, mat.unlit ? 0.0f : 1.0f);
    // The vertex array brings the index buffer with it, so the last argument of the draw is a byte
    // offset into that buffer: firstIndex 36 becomes 144.
    gl_.BindVertexArray(item.gpu->vao);
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<size_t>(item.firstIndex) * sizeof(uint32_t)));
}

// Rebuilds both lists from nothing. The frustum test comes before the cache lookup, so a mesh that
// has never been in view is not uploaded.
void GlMeshPass::Collect(const GlFrame& frame, const std::vector<MeshRenderer*>& renderers) {
    opaque_.clear();
    transparent_.clear();
    for (MeshRenderer* r : renderers) {
        if (!r->mesh || r->mesh->indices.empty()) continue;
        const Mat4 model = r->transform().localToWorldMatrix();
        const Bounds world = r->mesh->bounds().Transformed(model);
        if (!frame.Visible(world)) continue;
        const GlMeshCache::Entry& gpu = cache_.Get(r->mesh);
        if (!gpu.valid) continue;
        AddParts(*r, gpu, model, Vec3::Distance(world.center(), frame.cameraPosition));
    }
    // Parts of one mesh together, so the vertex array changes rarely (in software
    // OpenGL that beats drawing nearest first).
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item& x, const Item& y) { return x.meshId < y.meshId; });
    // Farthest first, because blending needs what lies behind to be drawn already. Distance is
    // measured to the centre of the world bounds, so parts of one renderer tie and the stable sort
    // keeps them in part order.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Item& x, const Item& y) { return x.distance > y.distance; });
}

// All parts share the renderer's matrix, buffers and distance; the material alone decides which
// list a part joins.
void GlMeshPass::AddParts(const MeshRenderer& r, const GlMeshCache::Entry& gpu, const Mat4& model, float distance) {
    for (int p = 0; p < r.mesh->partCount(); ++p) {
        const Mesh::SubMesh part = r.mesh->part(p);
        if (part.indexCount == 0) continue;
        const Material* mat = r.MaterialForPart(p);
        if (!mat) mat = &DefaultMaterial();
        Item item{&gpu, r.mesh->id(), mat, model, part.firstIndex, part.indexCount, distance};
        (mat->transparent ? transparent_ : opaque_).push_back(item);
    }
}

// Nothing is culled against the frustum or sorted here: models are drawn in the order given within
// each list. The distance stored in the items is therefore not used.
void GlMeshPass::DrawOverlay(const GlFrame& frame, const Mat4& pixels, const std::vector<Model>& models) {
    opaque_.clear();
    transparent_.clear();
    for (const Model& m : models) {
        if (!m.renderer->mesh || m.renderer->mesh->indices.empty()) continue;
        const GlMeshCache::Entry& gpu = cache_.Get(m.renderer->mesh);
        if (gpu.valid) AddParts(*m.renderer, gpu, m.model, -m.model.GetTranslation().z);
    }
    if (opaque_.empty() && transparent_.empty()) return;
    // Clearing depth obeys the depth mask, so writing must be on first. With the scene's depth
    // gone, the models hide each other but are not hidden by the scene.
    gl_.DepthMask(GL_TRUE);
    gl_.Clear(GL_DEPTH_BUFFER_BIT);
    gl_.Enable(GL_DEPTH_TEST);
    // From the front, a little from the upper left, as a portrait is lit.
    const Vec3 toLight = Vec3{-0.35f, 0.5f, 0.8f}.Normalized();
    const Vec3 noFog{0, 1, 0};
    // The shader uses the camera position for fog alone, and fog is off here, so this point does
    // not affect the picture.
    const Vec3 eye{0, 0, 1e4f};
    Begin(pixels, eye, toLight, noFog, frame.fogColor);
    // Full colour on the faces turned to the viewer, whatever the street's light.
    gl_.Uniform3f(uLightColor_, 0.55f, 0.55f, 0.55f);
    // Both light uniforms must follow Begin, which writes the scene's values. A white face turned
    // to the viewer gets 0.6 * 0.85 = 0.51 ambient and about 0.44 from the light, 0.95 in all.
    gl_.Uniform3f(uAmbient_, 0.6f, 0.6f, 0.6f);
    gl_.Disable(GL_BLEND);
    for (const Item& item : opaque_) DrawItem(item);
    DrawBlended(transparent_);
    End();
    opaque_.clear();
    transparent_.clear();
}

void GlMeshPass::Begin(const GlFrame& frame) {
    // The setting holds the way the light travels, at any length; the shader wants a unit vector
    // towards the light, hence the normalising and the minus.
    Begin(frame.viewProjection, frame.cameraPosition, -RenderSettings::lightDirection.Normalized(),
          {frame.fogStart, frame.fogInverseRange, frame.fogOn}, frame.fogColor);
}

void GlMeshPass::Begin(const Mat4& viewProjection, const Vec3& cameraPosition, const Vec3& toLight, const Vec3& fog,
                       const Color& fogColor) {
    program_.Use();
    gl_.UniformMatrix4fv(uViewProjection_, 1, GL_FALSE, viewProjection.m);
    gl_.Uniform3f(uCameraPosition_, cameraPosition.x, cameraPosition.y, cameraPosition.z);
    gl_.Uniform3f(uLightDirection_, toLight.x, toLight.y, toLight.z);
    const Color& lc = RenderSettings::lightColor;
    const float li = RenderSettings::lightIntensity;
    gl_.Uniform3f(uLightColor_, lc.r * li, lc.g * li, lc.b * li);
    const Color& am = RenderSettings::ambientLight;
    gl_.Uniform3f(uAmbient_, am.r, am.g, am.b);
    gl_.Uniform3f(uFog_, fog.x, fog.y, fog.z);
    gl_.Uniform3f(uFogColor_, fogColor.r, fogColor.g, fogColor.b);
    // Clockwise is the front for unmirrored models. The flag is reset along with it, since
    // DrawItem trusts it to tell what OpenGL has.
    gl_.FrontFace(GL_CW);
    mirrored_ = false;
    gl_.Enable(GL_CULL_FACE);
}

void GlMeshPass::DrawBlended(const std::vector<Item>& items) {
    gl_.Enable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over an opaque 1 gives 0.5 + 0.5 =
    // 1, where the colour factors would give 0.75.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is not written, so one see-through surface cannot block another drawn later; writing
    // is turned back on afterwards for later passes and clears.
    gl_.DepthMask(GL_FALSE);
    for (const Item& item : items) DrawItem(item);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
}

// Unbinding the vertex array keeps later index buffer bindings from changing the last mesh's.
// Depth testing and the program in use are left as they are.
void GlMeshPass::End() {
    gl_.FrontFace(GL_CW);
    gl_.Disable(GL_CULL_FACE);
    gl_.BindVertexArray(0);
}

// Draws what the last Collect left, without emptying the list. An empty list returns before
// touching any OpenGL state.
void GlMeshPass::DrawOpaque(const GlFrame& frame) {
    if (opaque_.empty()) return;
    Begin(frame);
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_TRUE);
    for (const Item& item : opaque_) DrawItem(item);
    End();
}

// Meant to follow the opaque draw: blending needs the colours behind, and nothing drawn here
// leaves depth for later surfaces.
void GlMeshPass::DrawTransparent(const GlFrame& frame) {
    if (transparent_.empty()) return;
    Begin(frame);
    DrawBlended(transparent_);
    End();
}

}  // namespace ravel
