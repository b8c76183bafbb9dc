/*
 * Turns a frame's queued pointer input into calls on the handler components of UI objects.
 * ProcessPointerEvents lays out the canvases, because Raycast tests the resulting rectangles, then
 * passes each input to Down, Move or Up. Down picks the objects that a press concerns, Move and
 * Release send to them, and Release forgets them. Handlers may change the hierarchy at any call,
 * so targets are kept as Ref and checked again before each send.
 */
#include "engine/ui/EventSystem.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace ravel {

namespace {

EventSystem* gCurrent = nullptr;

// Whether the object takes the event: active, with an enabled component that
// implements one of the interfaces.
template <class... Handlers>
bool HasHandler(const Object& o) {
    // A disabled or inactive handler does not count, so FindHandlerUp goes on to the parent, and
    // an ancestor may take the event instead.
    if (!o.alive() || !o.activeInHierarchy()) return false;
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled() && (... || (dynamic_cast<Handlers*>(c.get()) != nullptr))) return true;
    return false;
}

// The nearest object at or above from that takes the event.
template <class... Handlers>
Object* FindHandlerUp(Object* from) {
    // The search starts at the object itself, and a null start gives null, so a press that hits
    // nothing needs no special case in Down.
    for (Object* o = from; o; o = o->parent())
        if (HasHandler<Handlers...>(*o)) return o;
    return nullptr;
}

// Calls every enabled handler component of the target. A handler may disable or
// destroy others (or itself), so each is checked again just before its call.
template <class Handler, class Call>
void Send(Object* target, Call call) {
    if (!target || !target->alive() || !target->activeInHierarchy()) return;
    // The list is gathered before the first call because a handler may add or remove components,
    // which would disturb a walk over components() itself.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (c->alive() && dynamic_cast<Handler*>(c.get())) handlers.push_back(c.get());
    for (const Ref<Component>& r : handlers) {
        Component* c = r.get();
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    }
}

}  // namespace

// Systems stack: the newest is current, and its destructor puts the previous one back. This relies
// on them being destroyed in the reverse order of their construction.
EventSystem::EventSystem() : previous_(gCurrent) { gCurrent = this; }

EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = previous_;
}

EventSystem& EventSystem::Current() {
    assert(gCurrent && "no EventSystem exists");
    return *gCurrent;
}

Object* EventSystem::Raycast(World& world, Vec2 screen) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases(world);
    // Canvases and their items both come bottom first, so walking backwards makes the first match
    // the topmost one.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if (!(*c)->screenSpace()) continue;
        const std::vector<UIDrawItem> items = (*c)->DrawList();
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->graphic->raycastTarget && it->ContainsScreenPoint(screen)) return &it->graphic->object();
    }
    return nullptr;
}

void EventSystem::ProcessPointerEvents(World& world) {
    // Done once for the whole batch. Raycast builds its lists afresh but does not refresh the
    // layout, so every input of the frame is tested against this one.
    Canvas::Prepare(world);
    std::vector<PointerInput> inputs;
    // Emptying the queue first keeps a handler's Queue call from growing the vector that this loop
    // walks.
    inputs.swap(queued_);
    for (const PointerInput& in : inputs) {
        switch (in.kind) {
            case PointerInput::Kind::Down:
                Down(world, in.screen);
                break;
            case PointerInput::Kind::Move:
                Move(world, in.screen);
                break;
            case PointerInput::Kind::Up:
                Up(world, in.screen);
                break;
        }
    }
}

// Copies the press state as it stands now, so callers update those fields before calling it.
PointerEventData EventSystem::Data(Vec2 p, Object* hit, Vec2 delta) const {
    PointerEventData d;
    d.position = p;
    d.pressPosition = pressPosition_;
    d.delta = delta;
    d.hitObject = hit;
    d.pressHitObject = pressHit_.get();
    d.pressObject = pressObject_.get();
    d.dragObject = dragObject_.get();
    d.dragging = dragging_;
    return d;
}

void EventSystem::Down(World& world, Vec2 p) {
    if (pressed_) Release(world, lastPosition_, false);
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = p;
    Object* hit = Raycast(world, p);
    Object* down = FindHandlerUp<IPointerDownHandler>(hit);
    Object* click = FindHandlerUp<IPointerClickHandler>(hit);
    pressHit_ = hit;
    pressObject_ = down ? down : click;
    clickObject_ = click;
    dragCandidate_ = FindHandlerUp<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
    dragObject_ = nullptr;
    if (down) {
        const PointerEventData d = Data(p, hit, {});
        Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    }
}

void EventSystem::Move(World& world, Vec2 p) {
    if (!pressed_) return;
    const Vec2 delta = p - lastPosition_;
    lastPosition_ = p;
    // Measured from the press, not from the last point, so small steps add up: after a press at
    // (0, 0), moves to (6, 0) and (12, 0) start the drag on the second, with a delta of 6 in x.
    if (!dragging_ && dragCandidate_ && Vec2::Distance(p, pressPosition_) >= kDragThreshold) {
        dragging_ = true;
        dragObject_ = dragCandidate_;
        const PointerEventData d = Data(p, Raycast(world, p), delta);
        Send<IBeginDragHandler>(dragObject_.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // Not an else: the move that begins a drag also sends OnDrag. The hit is taken again because
    // OnBeginDrag may have changed what lies there.
    if (dragging_) {
        const PointerEventData d = Data(p, Raycast(world, p), delta);
        Send<IDragHandler>(dragObject_.get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::Up(World& world, Vec2 p) {
    if (!pressed_) return;
    // Without this test, a release at the last point would send one more OnDrag with a zero delta.
    if (!(p == lastPosition_)) Move(world, p);
    Release(world, p, true);
}

void EventSystem::Release(World& world, Vec2 p, bool allowClick) {
    Object* hit = Raycast(world, p);
    // Built once, before any handler runs, so end-drag, up and click all see the same hit and the
    // same dragging flag.
    const PointerEventData d = Data(p, hit, {});
    if (dragging_) Send<IEndDragHandler>(dragObject_.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    Send<IPointerUpHandler>(pressObject_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (allowClick) {
        // Found again from what is under the release: hierarchy or activity may
        // have changed since the press.
        Object* click = FindHandlerUp<IPointerClickHandler>(hit);
        // A drag does not rule out the click: if the same object is found again it is sent, with
        // d.dragging true.
        if (click && click == clickObject_.get())
            Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    // Cleared only after the sends, which read these fields.
    pressed_ = false;
    dragging_ = false;
    pressHit_ = nullptr;
    pressObject_ = nullptr;
    clickObject_ = nullptr;
    dragCandidate_ = nullptr;
    dragObject_ = nullptr;
}

}  // namespace ravel
