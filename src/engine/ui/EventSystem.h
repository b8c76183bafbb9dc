#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace ravel {

class World;

// A raw pointer (finger or left mouse button) event in screen pixels, measured
// from the bottom-left corner.
struct PointerInput {
    enum class Kind { Down, Move, Up } kind;
    Vec2 screen;
};

// Routes queued pointer input to the UI: down, up, click, begin-drag, drag and
// end-drag, to the topmost raycast target under the pointer.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    static EventSystem& Current();

    void Queue(const PointerInput& input) { queued_.push_back(input); }
    // The frame's input phase: delivers everything queued since the last frame.
    void ProcessPointerEvents(World& world);

private:
    std::vector<PointerInput> queued_;
};

}  // namespace ravel
