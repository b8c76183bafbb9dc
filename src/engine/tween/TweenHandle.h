#pragma once
#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace ravel {

class Component;
class TweenManager;

// A small value naming one tween (its manager, pool slot and serial). Serials are
// never reused, so once the tween has ended, been cancelled or never was made (over
// capacity), the handle reads as empty and every setter does nothing.
//
// Setters are meant for the frame a tween is made in, chained:
//     Tweens::Scale(button, {1.1f, 1.1f, 1.1f}, 0.1f).SetLoopPingPong(2).SetOnComplete(...);
// A delay set after the tween has started does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // Game seconds to wait before the tween starts (and reads its start value);
    // negative counts as 0.
    TweenHandle& SetDelay(float seconds);
    // To the target and back, loops times (each way takes the whole duration), ending
    // on the start value; 0 or negative: without end.
    TweenHandle& SetLoopPingPong(int loops = 0);
    // From the start to the target, loops times; 0 or negative: without end.
    TweenHandle& SetLoopRestart(int loops = 0);
    // Once, after the last update of the last loop; never for a cancelled tween, one
    // whose object is destroyed, or one without end.
    TweenHandle& SetOnComplete(std::function<void()> onComplete);
    // Every update: a number tween passes its value; every other tween but a colour
    // value tween passes the eased fraction it applied (0 at the start value, 1 at
    // the target).
    // Replaces the callback given when a number tween was made.
    TweenHandle& SetOnUpdate(std::function<void(float)> onUpdate);
    // Every update of a colour tween, with its colour (replaces the one it was made
    // with); other tweens ignore it.
    TweenHandle& SetOnUpdate(std::function<void(Color)> onUpdate);

    // The same callbacks belonging to a component, on any object: once the owner is
    // destroyed (its Ref reads empty) they are skipped, while the tween itself runs
    // on with its own object. The member pointer form calls owner's method.
    //     Tweens::Scale(*banner, {1, 1, 1}, 0.3f).SetOnComplete(*this, &Hud::ShowScore);
    TweenHandle& SetOnComplete(const Component& owner, std::function<void()> onComplete);
    template <std::derived_from<Component> C>
    TweenHandle& SetOnComplete(C& owner, void (C::*method)()) {
        return SetOnComplete(owner, [&owner, method] { (owner.*method)(); });
    }
    TweenHandle& SetOnUpdate(const Component& owner, std::function<void(float)> onUpdate);
    TweenHandle& SetOnUpdate(const Component& owner, std::function<void(Color)> onUpdate);

    // The tween still exists (waiting in its delay or running).
    bool valid() const;
    // Removes the tween silently: no completion callback.
    void Cancel();

private:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, uint32_t slot, uint64_t serial)
        : manager_(manager), slot_(slot), serial_(serial) {}

    // owner empty: the callback belongs to nobody and always runs.
    TweenHandle& SetOnComplete(Ref<Component> owner, std::function<void()> onComplete);
    TweenHandle& SetOnUpdate(Ref<Component> owner, std::function<void(float)> onUpdate);
    TweenHandle& SetOnUpdate(Ref<Component> owner, std::function<void(Color)> onUpdate);

    TweenManager* manager_ = nullptr;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;  // 0: no tween
};

}  // namespace ravel
