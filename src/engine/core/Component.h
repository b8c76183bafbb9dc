#pragma once
#include <concepts>
#include <memory>
#include <string_view>

#include "engine/core/DelayedCall.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace ravel {

class Collider;
struct Collision;

// Behaviour attached to a scene object. The engine calls the hooks:
//   Awake       once, when the object is first active (at once inside a creation or
//               copy if it is active); a disabled component still gets it
//   OnEnable    each time it becomes enabled on an active object
//   Start       once, at the start of the frame after it was first enabled and active,
//               before its first Update or FixedUpdate
//   FixedUpdate every physics step; Update every frame (enabled, active, started)
//   OnTrigger*  and OnCollisionEnter on contacts (enabled components only)
//   OnDisable   when it stops being enabled and active, OnDestroy when destroyed
//   OnApplication* when the application gains or loses focus, pauses or quits
//
// Every class puts RAVEL_COMPONENT(Name) at its top (RAVEL_COMPONENT_DERIVED(Name,
// Base) when built on another component class) and, if it has references or
// methods that delayed calls name, a static Reflect(TypeBuilder&).
class Component : public Entity {
public:
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy() && alive(); }

    // ---- delayed calls, in game time, kept on this component.
    // They fire even while this component is disabled or its object inactive, never
    // at time scale 0, and die with the object. A negative delay counts as 0.
    // A method is named by a member pointer, Invoke(&Zombie::DelayedDestroy, 4),
    // or by a name registered in Reflect, Invoke("DelayedDestroy", 4); a registered
    // name stands for its member pointer, so either way cancels the other's calls.
    template <std::derived_from<Component> C>
    void Invoke(void (C::*method)(), float delay) {
        Schedule(DelayedCall::Of(method), delay, 0, false);
    }
    // First after delay, then every period game seconds (above 0).
    template <std::derived_from<Component> C>
    void InvokeRepeating(void (C::*method)(), float delay, float period) {
        Schedule(DelayedCall::Of(method), delay, period, true);
    }
    template <std::derived_from<Component> C>
    void CancelInvoke(void (C::*method)()) {
        CancelCall(DelayedCall::Of(method));
    }
    template <std::derived_from<Component> C>
    bool IsInvoking(void (C::*method)()) const {
        return IsCallPending(DelayedCall::Of(method));
    }
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();  // every call of this component
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    virtual const TypeInfo& type() const = 0;
    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    // ---- hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application's events, to every enabled component of an active object:
    // focus gained or lost, paused (minimised, sent to the background) or resumed,
    // and quitting.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    // A copy keeps the field values and the enabled flag, and starts its own life.
    Component(const Component& o) : Entity(o), enabled_(o.enabled_) {}

private:
    friend class Object;
    friend class World;
    friend class ObjectCopier;

    void RunAwake();
    void RunEnable();
    void RunDisable();

    void Schedule(const DelayedCall& call, float delay, float period, bool repeating);
    void CancelCall(const DelayedCall& call);
    bool IsCallPending(const DelayedCall& call) const;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool hookEnabled_ = false;  // OnEnable ran and OnDisable has not yet
    bool ended_ = false;        // OnDestroy's turn has come
};

}  // namespace ravel
