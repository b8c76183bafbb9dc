/*
 * Keeps a component's hooks in step with its enabled flag and passes its delayed calls on to the
 * World. Flags guard the Run methods, so Awake runs once and OnEnable and OnDisable alternate.
 * Names become a DelayedCall first, so named calls and member-pointer calls share one path.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace ravel {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no hook runs here.
    if (!alive() || !object_->activeInHierarchy()) return;
    if (enabled) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

void Component::RunAwake() {
    if (awoken_) return;
    // Set before the call, so enabling the component from inside its own Awake cannot run Awake
    // again.
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    // Checked again because Awake, run just before, may have destroyed the component.
    if (hookEnabled_ || !alive()) return;
    hookEnabled_ = true;
    if (!started_) object_->world().QueueStart(this);
    OnEnable();
}

void Component::RunDisable() {
    if (!hookEnabled_) return;
    hookEnabled_ = false;
    OnDisable();
}

void Component::Schedule(const DelayedCall& call, float delay, float period, bool repeating) {
    object_->world().Schedule(*this, call, delay, period, repeating);
}

void Component::CancelCall(const DelayedCall& call) { object_->world().CancelInvoke(*this, call); }
bool Component::IsCallPending(const DelayedCall& call) const { return object_->world().IsInvoking(*this, call); }

void Component::Invoke(std::string_view method, float delay) {
    Schedule(DelayedCall::Named(*this, method), delay, 0, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    Schedule(DelayedCall::Named(*this, method), delay, period, true);
}

void Component::CancelInvoke(std::string_view method) { CancelCall(DelayedCall::Named(*this, method)); }
void Component::CancelInvoke() { object_->world().CancelInvoke(*this); }
bool Component::IsInvoking(std::string_view method) const { return IsCallPending(DelayedCall::Named(*this, method)); }
bool Component::IsInvoking() const { return object_->world().IsInvoking(*this); }

}  // namespace ravel
