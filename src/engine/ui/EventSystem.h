#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerEventData.h"

namespace ravel {

class World;

// A raw pointer (finger or left mouse button) event in screen pixels, measured
// from the bottom-left corner.
struct PointerInput {
    enum class Kind { Down, Move, Up } kind;
    Vec2 screen;
};

// Routes queued pointer input to the UI of screen-space canvases, one pointer
// (the mouse is the finger):
//   - the hit is the topmost raycast target under the pointer: the graphic drawn
//     last whose rectangle contains the point (a fill amount does not shrink
//     it), canvases tested topmost first;
//   - down goes to the nearest object at or above the hit that has a down
//     handler; that object is the press object, and gets the up wherever the
//     pointer is by then (with no down handler, the nearest click handler's
//     object is the press object);
//   - click goes to the nearest object at or above the hit with a click handler
//     when the release finds that same object from what is under it;
//   - once the pointer is kDragThreshold pixels from the press, begin-drag goes
//     to the nearest object at or above the press's hit with a drag handler (any
//     of begin-drag, drag, end-drag), then drag on that and every later move;
//   - at release: a move to the release point if it differs from the last, then
//     end-drag (if dragging), up, click.
// An event reaches only enabled components on active objects; a handler
// destroyed during a press gets nothing more. A press over no target reaches
// nothing. A down while already pressed releases the earlier press first,
// without a click.
class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // screen pixels

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem& Current();

    void Queue(const PointerInput& input) { queued_.push_back(input); }
    // The frame's input phase: refreshes every canvas (placement and layout, see
    // Canvas::Prepare), then delivers everything queued since the last frame, in
    // order. Input queued by a handler waits for the next frame.
    void ProcessPointerEvents(World& world);

    // The topmost raycast target of the world's screen-space canvases under a
    // screen point, or null.
    static Object* Raycast(World& world, Vec2 screen);

    bool pressed() const { return pressed_; }
    bool dragging() const { return dragging_; }

private:
    void Down(World& world, Vec2 p);
    void Move(World& world, Vec2 p);
    void Up(World& world, Vec2 p);
    void Release(World& world, Vec2 p, bool allowClick);
    PointerEventData Data(Vec2 p, Object* hit, Vec2 delta) const;

    std::vector<PointerInput> queued_;
    EventSystem* previous_ = nullptr;

    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_, lastPosition_;
    Ref<Object> pressHit_;       // the raycast hit at the press
    Ref<Object> pressObject_;    // got the down, gets the up
    Ref<Object> clickObject_;    // the click handler the release must find again
    Ref<Object> dragCandidate_;  // gets begin-drag when the threshold is passed
    Ref<Object> dragObject_;     // set once dragging
};

}  // namespace ravel
