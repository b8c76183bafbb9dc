/*
 * Turns the particles of the given systems into camera-facing quads in one vertex list and draws
 * them with a single blended call. Create compiles the shaders and fixes the vertex layout, and
 * must succeed before Draw. Draw refills the list on the CPU and uploads it through the quad
 * batch; the vertex shader then spreads the corners along the camera's axes. Quads blend in the
 * order of the systems and their particle lists.
 */
#include "engine/render/gl/GlParticlePass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/ParticleSystem.h"

namespace ravel {

namespace {

// The four vertices of a quad share one centre and are pushed apart here: with size 2, corner (1,
// 1) moves one unit right and one up. The fog distance is taken from the centre, so a sprite is
// fogged evenly.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uRight;  // the camera's axes in the world
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out float vDistance;
void main() {
    vec3 world = aCentre + (uRight * aCorner.x + uUp * aCorner.y) * (0.5 * aSize);
    vCorner = aCorner;
    vColor = aColor;
    vDistance = length(aCentre - uCameraPosition);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Alpha is full up to r = 0.45 and fades to zero at r = 1, so the quad's corners (r about 1.41)
// are discarded. With fog from 10 to 60, uFog.y is 0.02 and a particle at distance 35 gets half
// fog.
constexpr const char* kFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vDistance;
uniform vec3 uFog;  // start, 1 / (end - start), on
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(0.45, 1.0, r));
    if (a <= 0.0) discard;
    float fog = uFog.z * clamp((vDistance - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog), a);
}
)";

// Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first, as converting a float
// outside the byte's range is undefined.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

bool GlParticlePass::Create(bool isGles, std::string* error) {
    if (!program_.Build(gl_, isGles, kVertex, kFragment, error)) return false;
    uViewProjection_ = program_.Uniform("uViewProjection");
    uCameraPosition_ = program_.Uniform("uCameraPosition");
    uRight_ = program_.Uniform("uRight");
    uUp_ = program_.Uniform("uUp");
    uFog_ = program_.Uniform("uFog");
    uFogColor_ = program_.Uniform("uFogColor");
    // The locations must match the layout numbers in kVertex.
    batch_.Create(gl_, sizeof(Vertex),
                  {{0, 3, GL_FLOAT, offsetof(Vertex, centre)},
                   {1, 2, GL_FLOAT, offsetof(Vertex, corner)},
                   {2, 1, GL_FLOAT, offsetof(Vertex, size)},
                   {3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
    return true;
}

int GlParticlePass::Draw(const GlFrame& frame, const std::vector<ParticleSystem*>& systems) {
    vertices_.clear();
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const ParticleSystem* s : systems) {
        for (const ParticleSystem::Particle& p : s->particles()) {
            // Invisible particles are left out of the returned count too.
            if (p.size <= 0 || p.color.a <= 0) continue;
            const uint8_t c[4] = {ToByte(p.color.r), ToByte(p.color.g), ToByte(p.color.b), ToByte(p.color.a)};
            for (const auto& k : corners)
                vertices_.push_back(
                    {{p.position.x, p.position.y, p.position.z}, {k[0], k[1]}, p.size, {c[0], c[1], c[2], c[3]}});
        }
    }
    const size_t quads = vertices_.size() / 4;
    if (quads == 0) return 0;
    program_.Use();
    gl_.UniformMatrix4fv(uViewProjection_, 1, GL_FALSE, frame.viewProjection.m);
    gl_.Uniform3f(uCameraPosition_, frame.cameraPosition.x, frame.cameraPosition.y, frame.cameraPosition.z);
    gl_.Uniform3f(uRight_, frame.cameraRight.x, frame.cameraRight.y, frame.cameraRight.z);
    gl_.Uniform3f(uUp_, frame.cameraUp.x, frame.cameraUp.y, frame.cameraUp.z);
    gl_.Uniform3f(uFog_, frame.fogStart, frame.fogInverseRange, frame.fogOn);
    gl_.Uniform3f(uFogColor_, frame.fogColor.r, frame.fogColor.g, frame.fogColor.b);
    batch_.Upload(vertices_.data(), quads);
    gl_.Enable(GL_BLEND);
    // Colour is mixed by the source alpha, while the frame's own alpha stays as it was.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    gl_.DepthMask(GL_FALSE);
    batch_.Draw(0, quads);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    return static_cast<int>(quads);
}

}  // namespace ravel
