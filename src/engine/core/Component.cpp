#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace ravel {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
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
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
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

void Component::Invoke(std::string_view method, float delay) {
    object_->world().Schedule(*this, method, delay, 0, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    object_->world().Schedule(*this, method, delay, period, true);
}

void Component::CancelInvoke(std::string_view method) { object_->world().CancelInvoke(*this, method); }
void Component::CancelInvoke() { object_->world().CancelInvoke(*this); }
bool Component::IsInvoking(std::string_view method) const { return object_->world().IsInvoking(*this, method); }
bool Component::IsInvoking() const { return object_->world().IsInvoking(*this); }

}  // namespace ravel
