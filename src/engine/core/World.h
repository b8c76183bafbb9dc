#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DelayedCall.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace ravel {

// The scene: owns every object and component, runs their hooks phase by phase,
// keeps the delayed calls and destroys at the end of the frame. The order of the
// phases within a frame belongs to Engine::Frame; World only runs each phase.
//
// The last World created is the current one (Object::Create and Destroy use it).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull() { return current_; }

    // ---- objects
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Destruction takes effect at the end of the frame; every Ref to the object,
    // its components and its descendants reads as empty from this call on.
    void Destroy(Object* object);
    void Destroy(Component* component);
    // A copy of original's subtree with its components and their current field
    // values, under parent (keeping the original's local values) or at the root.
    Object* Instantiate(const Object& original, Object* parent = nullptr);

    const std::vector<Object*>& roots() const { return roots_; }
    // The first active object with this name, depth first over the roots; a path
    // "A/B" names a descendant.
    Object* FindObject(std::string_view nameOrPath) const;
    // Inactive holder of built templates: never drawn, never updated.
    Object& templateRoot();
    size_t objectCount() const { return owned_.size(); }

    // ---- the frame phases, in the order Engine::Frame calls them
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunDueInvokes();
    void FlushDestroyed();

    // ---- application events, to every enabled component of an active object
    enum class AppEvent { FocusGained, FocusLost, Paused, Resumed, Quit };
    void Broadcast(AppEvent event);

    // ---- delayed calls (Component's Invoke family lands here)
    void Schedule(Component& target, const DelayedCall& call, float delay, float period, bool repeating);
    void CancelInvoke(const Component& target, const DelayedCall& call);
    void CancelInvoke(const Component& target);
    bool IsInvoking(const Component& target, const DelayedCall& call) const;
    bool IsInvoking(const Component& target) const;

private:
    friend class Object;
    friend class Component;
    friend class ObjectCopier;

    Object* NewObject(std::string name);  // no parent, not yet active, no hooks
    void AddRoot(Object* o) { roots_.push_back(o); }
    void RemoveRoot(Object* o);
    void Register(Component* c) { components_.push_back(c); }
    void QueueStart(Component* c) { pendingStart_.push_back(c); }

    struct Invocation {
        Ref<Component> target;
        DelayedCall call;
        double due = 0;
        float period = 0;
        bool repeating = false;
    };

    static inline World* current_ = nullptr;

    std::vector<std::unique_ptr<Object>> owned_;  // every object; Object::ownerIndex_ finds its slot
    std::vector<Object*> roots_;
    Object* templateRoot_ = nullptr;

    std::vector<Component*> components_;  // creation order: the update order
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Object*> destroyObjects_;
    std::vector<Component*> destroyComponents_;

    std::map<uint64_t, Invocation> invocations_;  // keyed by scheduling order
    uint64_t nextInvocation_ = 1;
    World* previous_ = nullptr;
};

// Shorthands on the current world.
inline void Destroy(Object* o) { World::Current().Destroy(o); }
inline void Destroy(Component* c) { World::Current().Destroy(c); }
inline Object* Instantiate(const Object& original, Object* parent = nullptr) {
    return World::Current().Instantiate(original, parent);
}

}  // namespace ravel
