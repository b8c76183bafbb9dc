/*
 * Animates objects, their components and plain numbers or colours from a pool of slots linked by
 * index. Make takes a slot off the free list and appends it to the live chain. Update walks that
 * chain: Advance reads the start value once, eases the elapsed time and calls Apply, which writes
 * the value and runs the update callback. Release hands the slot back when a tween ends, is
 * cancelled or loses its target. A callback may change the chain in mid-walk, so a slot is looked
 * up again by serial afterwards, and visitNext_ keeps the walk on course.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/Mat4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace ravel {

namespace {
// Serials are process-wide, so a handle never names a tween of a later manager
// that happens to sit at the same address.
uint64_t gNextSerial = 1;

// Live managers, oldest first; the last is the current one.
std::vector<TweenManager*>& Managers() {
    // Built on the first call, so a manager constructed during static initialisation finds the
    // list ready.
    static std::vector<TweenManager*> managers;
    return managers;
}

// Fills the first three of a tween's four floats; the fourth keeps what it had.
void Store(float* dst, const Vec3& v) {
    dst[0] = v.x;
    dst[1] = v.y;
    dst[2] = v.z;
}

void StoreColour(float* dst, const Color& c) {
    dst[0] = c.r;
    dst[1] = c.g;
    dst[2] = c.b;
    dst[3] = c.a;
}

// A callback without an owner always runs; one with an owner while it lives.
bool OwnerLives(const Ref<Component>& owner) { return owner.handle().serial == 0 || owner; }
}  // namespace

TweenManager::TweenManager(int capacity) : pool_(static_cast<size_t>(std::max(capacity, 0))) {
    // Free slots are chained in index order: a capacity of 3 gives 0 -> 1 -> 2 -> kNone, the last
    // link being the default. Writing i + 1 < size() rather than i < size() - 1 keeps an empty
    // pool from wrapping around.
    for (size_t i = 0; i + 1 < pool_.size(); ++i) pool_[i].next = static_cast<uint32_t>(i + 1);
    freeHead_ = pool_.empty() ? kNone : 0;
    Managers().push_back(this);
}

// Erased by value, not popped, because managers may be destroyed in any order. From here on
// Resolve turns away the handles this manager gave out.
TweenManager::~TweenManager() { std::erase(Managers(), this); }

// Precondition: a manager exists. CurrentOrNull is the form for callers that cannot promise it.
TweenManager& TweenManager::Current() {
    assert(!Managers().empty() && "no TweenManager exists");
    return *Managers().back();
}

TweenManager* TweenManager::CurrentOrNull() { return Managers().empty() ? nullptr : Managers().back(); }

TweenManager::Tween* TweenManager::Resolve(TweenManager* m, uint32_t slot, uint64_t serial) {
    // A handle may outlive its manager, so the pointer is only compared with the live ones until
    // it is found among them; m is not dereferenced before that.
    if (!m || std::find(Managers().begin(), Managers().end(), m) == Managers().end()) return nullptr;
    return m->Find(slot, serial);
}

// ---- the pool

TweenManager::Tween* TweenManager::Find(uint32_t slot, uint64_t serial) {
    // Serial 0 is refused first because free slots carry it too: a default handle (slot 0, serial
    // 0) would otherwise match a free slot 0.
    if (serial == 0 || slot >= pool_.size() || pool_[slot].serial != serial) return nullptr;
    return &pool_[slot];
}

const TweenManager::Tween* TweenManager::Find(uint32_t slot, uint64_t serial) const {
    return const_cast<TweenManager*>(this)->Find(slot, serial);
}

// Takes the first free slot, resets it and links it in at the tail. A destroyed object or a full
// pool gives an empty handle, which callers may pass to Find as it is, since its serial is 0.
TweenHandle TweenManager::Make(Object& o, Kind kind, float seconds, std::initializer_list<float> to) {
    if (!o.alive()) return {};
    if (freeHead_ == kNone) {
        Log::Error("Tweens: all " + std::to_string(pool_.size()) + " tweens are in use; no tween made for \"" + o.name +
                   "\"");
        return {};
    }
    const uint32_t slot = freeHead_;
    Tween& t = pool_[slot];
    freeHead_ = t.next;

    // The component, callbacks and owners are not reset here: Release has cleared them, and a slot
    // never used before still has them empty.
    t.serial = gNextSerial++;
    t.target = &o;
    t.kind = kind;
    t.ease = Ease::Linear;
    t.pingPong = false;
    t.started = false;
    t.legs = 1;
    t.legsDone = 0;
    t.delay = 0;
    // Zero, negative and NaN durations all become 0; such a tween reaches its end value on the
    // first update that runs it.
    t.duration = seconds > 0 ? seconds : 0;
    t.elapsed = 0;
    std::fill(std::begin(t.from), std::end(t.from), 0.0f);
    std::fill(std::begin(t.to), std::end(t.to), 0.0f);
    std::copy_n(to.begin(), std::min<size_t>(to.size(), 4), t.to);

    // Appending at the tail keeps serials rising along the chain, which Update relies on to stop
    // at the first tween newer than itself.
    t.prev = tail_;
    t.next = kNone;
    if (tail_ != kNone) pool_[tail_].next = slot;
    else head_ = slot;
    tail_ = slot;
    ++count_;
    return TweenHandle(this, slot, t.serial);
}

void TweenManager::Release(uint32_t slot) {
    Tween& t = pool_[slot];
    // Must come before the links change: if the running update was about to visit this slot, it
    // goes on with the one after it. Later t.next becomes a free list link, which would lead the
    // walk into free slots.
    if (visitNext_ == slot) visitNext_ = t.next;
    if (t.prev != kNone) pool_[t.prev].next = t.next;
    else head_ = t.next;
    if (t.next != kNone) pool_[t.next].prev = t.prev;
    else tail_ = t.prev;

    // From here on handles to this tween read as empty, even after the slot is reused, since Make
    // gives it a new serial.
    t.serial = 0;
    t.target = nullptr;
    t.component = nullptr;
    // A callback running right now has been moved out of its slot (see CallUpdate),
    // so clearing these never destroys a function while it runs.
    t.onComplete = nullptr;
    t.onUpdate = nullptr;
    t.onUpdateColour = nullptr;
    t.completeOwner = nullptr;
    t.updateOwner = nullptr;
    t.prev = kNone;
    t.next = freeHead_;
    freeHead_ = slot;
    --count_;
}

// ---- making tweens

TweenHandle TweenManager::MoveLocal(Object& o, const Vec3& to, float seconds) {
    return Make(o, Kind::Move, seconds, {to.x, to.y, to.z});
}

TweenHandle TweenManager::MoveLocalX(Object& o, float to, float seconds) { return Make(o, Kind::MoveX, seconds, {to}); }
TweenHandle TweenManager::MoveLocalY(Object& o, float to, float seconds) { return Make(o, Kind::MoveY, seconds, {to}); }
TweenHandle TweenManager::MoveLocalZ(Object& o, float to, float seconds) { return Make(o, Kind::MoveZ, seconds, {to}); }

TweenHandle TweenManager::RotateLocal(Object& o, const Vec3& toDegrees, float seconds) {
    return Make(o, Kind::Rotate, seconds, {toDegrees.x, toDegrees.y, toDegrees.z});
}

TweenHandle TweenManager::Scale(Object& o, const Vec3& to, float seconds) {
    return Make(o, Kind::Scale, seconds, {to.x, to.y, to.z});
}

TweenHandle TweenManager::Value(Object& o, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    TweenHandle h = Make(o, Kind::Number, seconds, {to});
    // Null when Make gave an empty handle; the callback is then dropped. The start is stored now
    // because ReadStart leaves number and colour tweens alone.
    if (Tween* t = Find(h.slot_, h.serial_)) {
        t->from[0] = from;
        t->onUpdate = std::move(onUpdate);
    }
    return h;
}

TweenHandle TweenManager::Value(Object& o, const Color& from, const Color& to, float seconds,
                                std::function<void(Color)> onUpdate) {
    TweenHandle h = Make(o, Kind::Colour, seconds, {to.r, to.g, to.b, to.a});
    if (Tween* t = Find(h.slot_, h.serial_)) {
        StoreColour(t->from, from);
        t->onUpdateColour = std::move(onUpdate);
    }
    return h;
}

// The component is stored after Make, in addition to its object, so that Advance can tell when the
// component alone has been destroyed.
TweenHandle TweenManager::MakeOn(Component& c, Kind kind, float seconds, std::initializer_list<float> to) {
    if (!c.alive()) return {};
    TweenHandle h = Make(c.object(), kind, seconds, to);
    if (Tween* t = Find(h.slot_, h.serial_)) t->component = &c;
    return h;
}

TweenHandle TweenManager::Colour(Graphic& g, const Color& to, float seconds) {
    return MakeOn(g, Kind::GraphicColour, seconds, {to.r, to.g, to.b, to.a});
}

TweenHandle TweenManager::Alpha(Graphic& g, float to, float seconds) {
    return MakeOn(g, Kind::GraphicAlpha, seconds, {to});
}

TweenHandle TweenManager::Fill(Image& image, float to, float seconds) {
    // Clamped here because Apply writes the fill amount unchecked.
    return MakeOn(image, Kind::ImageFill, seconds, {std::clamp(to, 0.0f, 1.0f)});
}

TweenHandle TweenManager::Colour(MeshRenderer& r, const Color& to, float seconds) {
    return MakeOn(r, Kind::MaterialColour, seconds, {to.r, to.g, to.b, to.a});
}

TweenHandle TweenManager::Emission(MeshRenderer& r, const Color& to, float seconds) {
    return MakeOn(r, Kind::MaterialEmission, seconds, {to.r, to.g, to.b, to.a});
}

void TweenManager::Cancel(const Object& o) {
    if (!o.alive()) return;  // its tweens go at their next update
    const Handle target = o.handle();
    for (uint32_t cur = head_; cur != kNone;) {
        // Read before Release, which turns the slot's next into a free list link.
        const uint32_t next = pool_[cur].next;
        if (pool_[cur].target.handle() == target) Release(cur);
        cur = next;
    }
}

// Also true while a tween is still waiting in its delay, as it joins the chain when made. Walks
// the chain, so the cost grows with the number of live tweens.
bool TweenManager::IsTweening(const Object& o) const {
    if (!o.alive()) return false;
    const Handle target = o.handle();
    for (uint32_t cur = head_; cur != kNone; cur = pool_[cur].next)
        if (pool_[cur].target.handle() == target) return true;
    return false;
}

// ---- updating

void TweenManager::Update(float dt) {
    // Tweens made during this update carry newer serials and sit at the end of the
    // chain: they wait for the next update.
    const uint64_t newest = gNextSerial - 1;
    for (uint32_t cur = head_; cur != kNone && pool_[cur].serial <= newest; cur = visitNext_) {
        // Set before Advance, which may release this slot or, through a callback, the next one;
        // Release then corrects visitNext_, where a local copy would go stale.
        visitNext_ = pool_[cur].next;
        Advance(cur, dt);
    }
    visitNext_ = kNone;
}

void TweenManager::Advance(uint32_t slot, float dt) {
    Tween& t = pool_[slot];
    Object* o = t.target.get();
    // Comparing kinds relies on the enum's order, with the component kinds last. ReadStart and
    // Apply cast the component without a null check and depend on this test.
    if (!o || (t.kind >= Kind::GraphicColour && !t.component)) {
        Release(slot);  // destroyed: silently
        return;
    }
    if (!t.started) {
        // Time left over from the delay is not carried on: with 0.1 to wait and a dt of 0.25 this
        // update only uses up the delay, and the next one starts at elapsed 0.
        if (t.delay > 0) {
            t.delay -= dt;
            return;
        }
        t.started = true;
        ReadStart(t, *o);
    }

    const uint64_t serial = t.serial;
    t.elapsed += dt;
    // A duration of 0 always ends the leg here, so the division below never sees it.
    const bool legEnd = !(t.elapsed < t.duration);
    // Legs count from 0, so in a ping-pong the odd ones run back to the start.
    const bool backward = t.pingPong && t.legsDone % 2 == 1;
    const float u = legEnd ? 1.0f : t.elapsed / t.duration;
    // Time is flipped before easing, so the way back retraces the same curve: a quarter into a
    // backward leg gives the ease at 0.75.
    const float fraction = EaseValue(t.ease, backward ? 1 - u : u);
    // A leg ends exactly on its end value, not on a lerp that rounds near it.
    Apply(slot, *o, fraction, legEnd ? (backward ? t.from : t.to) : nullptr);
    // The pool never grows, so t still points at the slot, but a callback may have ended this
    // tween or put another one there. Only a matching serial allows going on.
    if (!legEnd || !Find(slot, serial)) return;  // still under way, or a callback removed it

    // With a duration of 0.5 and 0.4 elapsed, a dt of 0.2 ends the leg at 0.6 and the next begins
    // at 0.1. A dt of 2 would leave 1.9, capped to 0.5, so the next update ends that leg too.
    ++t.legsDone;
    if (t.legs == 0 || t.legsDone < t.legs) {
        if (t.legs == 0) t.legsDone %= 2;  // without end only the direction matters
        // The time past the end carries into the next leg (at most one leg per update).
        t.elapsed = std::min(t.elapsed - t.duration, t.duration);
        return;
    }
    // The callback and its owner's state are taken before Release clears them, and the call comes
    // last. The callback thus finds the tween gone and its slot free for a new one, even if the
    // pool was full.
    std::function<void()> done = std::move(t.onComplete);
    const bool heard = OwnerLives(t.completeOwner);
    Release(slot);
    if (done && heard) done();
}

// Runs once per tween, after the delay. All later legs reuse these values, so a restarting loop
// jumps back to the same start.
void TweenManager::ReadStart(Tween& t, Object& o) {
    const Transform& tr = o.transform();
    Component* c = t.component.get();
    switch (t.kind) {
        case Kind::Move:
            Store(t.from, tr.localPosition());
            break;
        case Kind::MoveX:
            t.from[0] = tr.localPosition().x;
            break;
        case Kind::MoveY:
            t.from[0] = tr.localPosition().y;
            break;
        case Kind::MoveZ:
            t.from[0] = tr.localPosition().z;
            break;
        case Kind::Rotate:
            Store(t.from, tr.localEulerAngles());
            break;
        case Kind::Scale:
            Store(t.from, tr.localScale());
            break;
        case Kind::Number:
        case Kind::Colour:
            break;  // explicit start
        case Kind::GraphicColour:
            StoreColour(t.from, static_cast<Graphic*>(c)->color);
            break;
        case Kind::GraphicAlpha:
            t.from[0] = static_cast<Graphic*>(c)->color.a;
            break;
        case Kind::ImageFill:
            t.from[0] = static_cast<Image*>(c)->clampedFillAmount();
            break;
        case Kind::MaterialColour:
        case Kind::MaterialEmission:
            // Without a material the start stays at the zeros written by Make.
            if (const Material* m = static_cast<MeshRenderer*>(c)->material())
                StoreColour(t.from, t.kind == Kind::MaterialColour ? m->color : m->emissionColor);
            break;
    }
}

// The member pointer lets number and colour callbacks share this code. Afterwards the callback
// goes back only if the same tween still holds the slot and has no other callback by then, so one
// set from inside the call is kept.
template <class Arg>
void TweenManager::CallUpdate(uint32_t slot, std::function<void(Arg)> Tween::*member, Arg value) {
    // Run from a local copy: the callback may cancel its own tween (and so clear
    // the slot) or make a new tween in the same slot.
    const uint64_t serial = pool_[slot].serial;
    std::function<void(Arg)> fn = std::move(pool_[slot].*member);
    fn(value);
    if (Tween* t = Find(slot, serial); t && !(t->*member)) t->*member = std::move(fn);
}

void TweenManager::Apply(uint32_t slot, Object& o, float fraction, const float* exact) {
    Tween& t = pool_[slot];
    float v[4];
    const int n = t.kind == Kind::Colour || t.kind >= Kind::GraphicColour ? 4 : 3;
    for (int i = 0; i < n; ++i) {
        // Angles take the signed short way: from 10 to 350 the span is -20, so halfway gives 0,
        // not 180.
        const float span = t.kind == Kind::Rotate ? DeltaAngle(t.from[i], t.to[i]) : t.to[i] - t.from[i];
        v[i] = exact ? exact[i] : t.from[i] + span * fraction;
    }

    Transform& tr = o.transform();
    Component* c = t.component.get();
    const Color colour(v[0], v[1], v[2], v[3]);
    switch (t.kind) {
        case Kind::Move:
            tr.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case Kind::MoveX:
            // The other axes are read at the moment of writing, so MoveLocalX and MoveLocalY
            // tweens can run on one object together.
            tr.SetLocalPosition({v[0], tr.localPosition().y, tr.localPosition().z});
            break;
        case Kind::MoveY:
            tr.SetLocalPosition({tr.localPosition().x, v[0], tr.localPosition().z});
            break;
        case Kind::MoveZ:
            tr.SetLocalPosition({tr.localPosition().x, tr.localPosition().y, v[0]});
            break;
        case Kind::Rotate:
            tr.SetLocalEulerAngles({v[0], v[1], v[2]});
            break;
        case Kind::Scale:
            tr.SetLocalScale({v[0], v[1], v[2]});
            break;
        case Kind::Number:
            if (t.onUpdate && OwnerLives(t.updateOwner)) CallUpdate<float>(slot, &Tween::onUpdate, v[0]);
            // Returns so that the shared call at the end does not run the same callback again with
            // the fraction.
            return;
        case Kind::Colour:
            if (t.onUpdateColour && OwnerLives(t.updateOwner)) CallUpdate<Color>(slot, &Tween::onUpdateColour, colour);
            return;
        case Kind::GraphicColour:
            static_cast<Graphic*>(c)->color = colour;
            break;
        case Kind::GraphicAlpha:
            static_cast<Graphic*>(c)->color.a = v[0];
            break;
        case Kind::ImageFill:
            static_cast<Image*>(c)->fillAmount = v[0];
            break;
        case Kind::MaterialColour:
            if (Material* m = static_cast<MeshRenderer*>(c)->material()) m->color = colour;
            break;
        case Kind::MaterialEmission:
            if (Material* m = static_cast<MeshRenderer*>(c)->material()) m->emissionColor = colour;
            break;
    }
    // Comes last, after the value is written: the callback sees the new state, and as it may
    // release the slot, t is not used after it.
    if (t.onUpdate && OwnerLives(t.updateOwner)) CallUpdate<float>(slot, &Tween::onUpdate, fraction);
}

}  // namespace ravel
