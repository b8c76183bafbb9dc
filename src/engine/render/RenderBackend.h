#pragma once

namespace ravel {

class World;

// Draws a world. The null backend draws nothing (tests, headless play); the
// OpenGL backend draws into the window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(World& world) = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    void Draw(World&) override {}
};

}  // namespace ravel
