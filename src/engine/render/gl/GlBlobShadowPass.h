#pragma once
#include <string>
#include <vector>

#include "engine/render/gl/GlFrame.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlQuadBatch.h"

namespace ravel {

class MeshRenderer;

// A soft dark disc on the ground under each shadow-casting renderer: as wide as
// its world bounds, paler and smaller the higher it is above the ground, gone
// beyond the shadow distance. All of them in one draw.
class GlBlobShadowPass {
public:
    explicit GlBlobShadowPass(const GlFunctions& gl) : gl_(gl) {}

    bool Create(bool isGles, std::string* error);
    // Returns the number of shadows drawn.
    int Draw(const GlFrame& frame, const std::vector<MeshRenderer*>& renderers);

private:
    struct Vertex {
        float position[3];
        float local[2];  // -1..1 across the disc
        float alpha;
    };

    const GlFunctions& gl_;
    GlProgram program_;
    GlQuadBatch batch_;
    GLint uViewProjection_ = -1, uCameraPosition_ = -1, uFog_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace ravel
