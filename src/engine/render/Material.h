#pragma once
#include <memory>

#include "engine/math/Color.h"

namespace ravel {

// How a mesh's surface looks. Shared (std::shared_ptr) by the renderers that use
// it until one asks for its own (see MeshRenderer::material), and swappable at
// run time.
class Material {
public:
    Color color = Color::White();
    // Added on top of the lit colour, unaffected by light (fog still covers it):
    // black is none, white is the hit flash.
    Color emissionColor = Color::Black();
    // Drawn in its colour as is, without light.
    bool unlit = false;
    // Blended by the colour's alpha, drawn after the opaque meshes, back to front.
    bool transparent = false;

    Material() = default;
    explicit Material(const Color& c) : color(c) {}

    static std::shared_ptr<Material> Create(const Color& c) { return std::make_shared<Material>(c); }
};

}  // namespace ravel
