#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ravel {

class Component;
class World;

// A scene object: name, tag, layer, active state, a place in the hierarchy
// (parent and ordered children), a transform and its components.
class Object final : public Entity {
public:
    // Creates an active object in the current world, under parent if given
    // (keeping its local values).
    static Object* Create(std::string name = "Object", Object* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    // ---- active state
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destruction has been asked for (the object is gone for every Ref already).
    bool destroying() const { return !alive(); }

    // ---- hierarchy
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* GetChild(int index) const;
    // worldPositionStays: true keeps the world placement, false keeps the local values.
    void SetParent(Object* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }
    // A descendant by a path of names separated by '/', as "Body/Head".
    Object* Find(std::string_view path) const;
    bool IsChildOf(const Object* ancestor) const;  // true for the object itself too
    // The names from the top of its hierarchy down to it, as "Street/Zombie/Hand".
    std::string path() const;

    // ---- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive descendants only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Object* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then up through its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Every component, in the order they were added (destroyed ones included until
    // the end of the frame; see Component::alive).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    ~Object() override;

private:
    friend class World;
    friend class Component;
    friend class ObjectCopier;

    explicit Object(World& world, std::string name);

    void Attach(std::unique_ptr<Component> c);
    static bool IsLive(const Component* c);
    std::vector<Object*>& siblings() const;
    // Recomputes active-in-hierarchy below this object and runs the hooks that
    // the change calls for (Awake and OnEnable when it becomes active, OnDisable
    // when it stops being active).
    void RefreshActive();
    void MarkDestroyed();  // this object, its components and its descendants

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Object* child : children_) child->template CollectInChildren<T>(out, includeInactive);
    }

    World* world_;
    size_t ownerIndex_ = 0;  // slot in World::owned_
    Transform transform_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ravel
