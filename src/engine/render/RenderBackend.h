#pragma once
#include <cstdint>
#include <vector>

namespace ravel {

class World;

// Draws a world. The null backend draws nothing (tests, headless play); the
// OpenGL backend draws into the window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(World& world) = 0;
    // The last frame drawn, as rows of RGBA bytes from the TOP row down.
    // False when this backend has no pixels.
    virtual bool ReadPixels(int& /*width*/, int& /*height*/, std::vector<uint8_t>& /*rgba*/) { return false; }
};

class NullRenderBackend final : public RenderBackend {
public:
    void Draw(World&) override {}
};

}  // namespace ravel
