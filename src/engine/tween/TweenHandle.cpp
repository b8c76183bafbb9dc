/*
 * Lets a caller set up, query and cancel a tween that TweenManager holds. The handle keeps no
 * tween pointer: each call looks the tween up again by manager, slot and serial. When the lookup
 * gives none, a setter changes nothing and still returns the handle, so a chain of calls can go
 * on. The callback setters without an owner, or with a component, all end in the forms that take a
 * Ref.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <climits>

#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

namespace ravel {

namespace {
// Builds the reference from the component's handle, so what the tween stores is a Ref and not the
// address of the component.
Ref<Component> OwnerOf(const Component& owner) {
    Ref<Component> r;
    r.SetHandle(owner.handle());
    return r;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = TweenManager::Resolve(manager_, slot_, serial_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    auto* t = TweenManager::Resolve(manager_, slot_, serial_);
    // A delay can be changed only until the tween has started; later calls are ignored. Negative
    // values and NaN both fail the comparison and become 0.
    if (t && !t->started) t->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoopPingPong(int loops) {
    if (auto* t = TweenManager::Resolve(manager_, slot_, serial_)) {
        t->pingPong = true;
        // Counted in legs, there and back, so 3 loops are 6 legs. The limit comes before the
        // doubling to keep it from overflowing: INT_MAX becomes 2147483646. Zero or fewer loops
        // store 0.
        t->legs = loops > 0 ? std::min(loops, INT_MAX / 2) * 2 : 0;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoopRestart(int loops) {
    if (auto* t = TweenManager::Resolve(manager_, slot_, serial_)) {
        t->pingPong = false;
        // One leg per loop here, so no doubling and no limit is needed. Both loop setters write
        // the same two fields, and the later call wins.
        t->legs = loops > 0 ? loops : 0;
    }
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
    // The empty reference stands for no owner. It also replaces an owner set by an earlier call.
    return SetOnComplete(Ref<Component>(), std::move(onComplete));
}

TweenHandle& TweenHandle::SetOnUpdate(std::function<void(float)> onUpdate) {
    return SetOnUpdate(Ref<Component>(), std::move(onUpdate));
}

TweenHandle& TweenHandle::SetOnUpdate(std::function<void(Color)> onUpdate) {
    return SetOnUpdate(Ref<Component>(), std::move(onUpdate));
}

TweenHandle& TweenHandle::SetOnComplete(const Component& owner, std::function<void()> onComplete) {
    return SetOnComplete(OwnerOf(owner), std::move(onComplete));
}

TweenHandle& TweenHandle::SetOnUpdate(const Component& owner, std::function<void(float)> onUpdate) {
    return SetOnUpdate(OwnerOf(owner), std::move(onUpdate));
}

TweenHandle& TweenHandle::SetOnUpdate(const Component& owner, std::function<void(Color)> onUpdate) {
    return SetOnUpdate(OwnerOf(owner), std::move(onUpdate));
}

// Callback and owner are replaced together, so a new callback is never paired with the owner of
// the old one. A tween holds one completion callback; a second call replaces the first.
TweenHandle& TweenHandle::SetOnComplete(Ref<Component> owner, std::function<void()> onComplete) {
    if (auto* t = TweenManager::Resolve(manager_, slot_, serial_)) {
        t->onComplete = std::move(onComplete);
        t->completeOwner = owner;
    }
    return *this;
}

TweenHandle& TweenHandle::SetOnUpdate(Ref<Component> owner, std::function<void(float)> onUpdate) {
    auto* t = TweenManager::Resolve(manager_, slot_, serial_);
    // A colour tween ignores a float callback, and the overload below ignores a Color callback on
    // any other kind. A mismatch is silent: the callback and owner set before stay as they were.
    // Both overloads share updateOwner, which works because the kind lets only one of them
    // through.
    if (t && t->kind != TweenManager::Kind::Colour) {
        t->onUpdate = std::move(onUpdate);
        t->updateOwner = owner;
    }
    return *this;
}

TweenHandle& TweenHandle::SetOnUpdate(Ref<Component> owner, std::function<void(Color)> onUpdate) {
    auto* t = TweenManager::Resolve(manager_, slot_, serial_);
    if (t && t->kind == TweenManager::Kind::Colour) {
        t->onUpdateColour = std::move(onUpdate);
        t->updateOwner = owner;
    }
    return *this;
}

bool TweenHandle::valid() const { return TweenManager::Resolve(manager_, slot_, serial_) != nullptr; }

void TweenHandle::Cancel() {
    // Release is given the slot alone, without the serial, so the lookup must come first: it is
    // what ties the call to this handle's own tween. It also covers the use of manager_.
    if (TweenManager::Resolve(manager_, slot_, serial_)) manager_->Release(slot_);
}

}  // namespace ravel
