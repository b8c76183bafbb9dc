#pragma once
#include <string>
#include <vector>

#include "engine/render/gl/GlFrame.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlQuadBatch.h"

namespace ravel {

class ParticleSystem;

// Every live particle as a camera-facing square with a soft round sprite drawn
// by the fragment shader; blended, tested against the depth but not writing it.
// All of them in one draw.
class GlParticlePass {
public:
    explicit GlParticlePass(const GlFunctions& gl) : gl_(gl) {}

    bool Create(bool isGles, std::string* error);
    // Returns the number of particles drawn.
    int Draw(const GlFrame& frame, const std::vector<ParticleSystem*>& systems);

private:
    struct Vertex {
        float centre[3];
        float corner[2];  // -1..1 across the sprite
        float size;       // world units across
        uint8_t color[4];
    };

    const GlFunctions& gl_;
    GlProgram program_;
    GlQuadBatch batch_;
    GLint uViewProjection_ = -1, uCameraPosition_ = -1, uRight_ = -1, uUp_ = -1, uFog_ = -1, uFogColor_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace ravel
