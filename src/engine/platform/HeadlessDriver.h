#pragma once
#include "engine/math/Vec2.h"

namespace ravel {

class Engine;

// Runs an Engine without a window, one fixed frame of 1/60 s at a time, and lets
// a test or the built-in player act as the finger, at canvas points.
class HeadlessDriver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit HeadlessDriver(Engine& engine) : engine_(engine) {}

    // The finger, at canvas points; each takes effect in the next frame's input phase.
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);
    // Down, then up at the same point one frame later.
    void Tap(Vec2 canvasPoint);

    void AdvanceFrames(int frames);
    // As many whole frames as cover this much real time.
    void AdvanceSeconds(float seconds);

    int framesRun() const { return frames_; }

private:
    Engine& engine_;
    int frames_ = 0;
};

}  // namespace ravel
