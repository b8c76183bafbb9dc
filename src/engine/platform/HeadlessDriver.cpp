/*
 * Feeds pointer events to the engine's queue, converted from canvas to screen points, and steps
 * its frames by a fixed time.
 */
#include "engine/platform/HeadlessDriver.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/CanvasScale.h"

namespace ravel {

void HeadlessDriver::PointerDown(Vec2 p) {
    engine_.events().Queue({PointerInput::Kind::Down, CanvasScale::ToScreen(p)});
}

void HeadlessDriver::PointerMove(Vec2 p) {
    engine_.events().Queue({PointerInput::Kind::Move, CanvasScale::ToScreen(p)});
}

void HeadlessDriver::PointerUp(Vec2 p) { engine_.events().Queue({PointerInput::Kind::Up, CanvasScale::ToScreen(p)}); }

void HeadlessDriver::Tap(Vec2 p) {
    PointerDown(p);
    // The frame in between lets the press be handled before the release is queued.
    AdvanceFrames(1);
    PointerUp(p);
    AdvanceFrames(1);
}

void HeadlessDriver::AdvanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_.Frame(kFrameTime);
        ++frames_;
    }
}

// 0.5 s gives 30 frames and 0.02 s, being 1.2 frames, gives 2; zero or less runs none.
void HeadlessDriver::AdvanceSeconds(float seconds) {
    // A hair under a whole frame still counts as one (float sums of 1/60 drift).
    const int frames = static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4f));
    AdvanceFrames(frames);
}

}  // namespace ravel
