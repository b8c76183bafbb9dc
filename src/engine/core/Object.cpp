/*
 * Keeps the scene tree consistent: parent links, ordered child lists and the active state. An
 * object's effective active state combines its own flag with its parent's, so SetActive and
 * SetParent both end in RefreshActive, which carries the result down the tree and runs component
 * hooks. MarkDestroyed releases handles but leaves the lists as they are, which is why Find skips
 * children that are no longer alive.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ravel {

Object::Object(World& world, std::string n) : name(std::move(n)), world_(&world), transform_(*this) {}

Object::~Object() = default;

Object* Object::Create(std::string name, Object* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("layer out of range 0..31: " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    if (!alive()) return;
    // A root counts as its own parent here, except the template holder, which stays inactive and
    // so keeps everything below it inactive.
    const bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : this != world_->templateRoot_);
    if (now == activeInHierarchy_) return;
    // Stored before any hook runs, so a hook that calls SetActive re-enters with the current
    // state. If Awake deactivates the object, the check before RunEnable then fails and that
    // component is not enabled.
    activeInHierarchy_ = now;
    // Hooks may add or remove components and children: walk by index and snapshot.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->alive()) continue;
        if (now) {
            c->RunAwake();
            if (c->enabled_ && activeInHierarchy_) c->RunEnable();
        } else {
            c->RunDisable();
        }
    }
    // A hook may move a child elsewhere during this loop; the parent check skips it, since
    // SetParent has already refreshed it.
    std::vector<Object*> kids = children_;
    for (Object* child : kids)
        if (child->parent_ == this) child->RefreshActive();
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

std::vector<Object*>& Object::siblings() const { return parent_ ? parent_->children_ : world_->roots_; }

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

std::string Object::path() const {
    std::string out = name;
    for (const Object* o = parent_; o; o = o->parent_) out = o->name + "/" + out;
    return out;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf is true for the object itself, so this also refuses parenting an object to itself.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("cannot parent " + name + " under itself or its descendant");
        return;
    }
    Mat4 world;
    // Must be read before parent_ changes, because the matrix is computed through the current
    // parent chain.
    if (worldPositionStays) world = transform_.localToWorldMatrix();

    // siblings() follows parent_, so it yields the old list here and the new one after the
    // assignment below.
    auto& old = siblings();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = newParent;
    siblings().push_back(this);

    if (worldPositionStays) {
        // New local placement = inverse(parent world) * old world, split into
        // translation, rotation and (axis-aligned) scale.
        Mat4 local = transform_.parentMatrix().Inverse() * world;
        Vec3 scale = local.GetScale();
        Mat4 rot = local;
        const float s[3] = {scale.x, scale.y, scale.z};
        // Dividing each column by its scale leaves pure rotation. With scale (2, 1, 0), column 0
        // is halved, column 1 is kept and column 2 becomes (0, 0, 1), avoiding a division by zero.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) rot.at(r, c) = s[c] > 1e-12f ? local.at(r, c) / s[c] : (r == c ? 1.f : 0.f);
        transform_.localPosition_ = local.GetTranslation();
        transform_.localEuler_ = EulerFromRotation(rot);
        transform_.localScale_ = scale;
    }
    RefreshActive();
}

int Object::GetSiblingIndex() const {
    const auto& s = siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

// The index applies to the list after removal: in A, B, C, moving A to 1 gives B, A, C, and index
// 9 is clamped to 2, the end.
void Object::SetSiblingIndex(int index) {
    auto& s = siblings();
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end()) return;
    s.erase(it);
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Takes the first live match at each level and does not back up to try a later sibling of the same
// name. An empty path gives null.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : at->children_)
            if (c->alive() && c->name == part) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

bool Object::IsLive(const Component* c) { return c->alive(); }

void Object::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner must be set before registration and the hooks, which may ask the component for its
    // object.
    raw->object_ = this;
    components_.push_back(std::move(c));
    world_->Register(raw);
    if (activeInHierarchy_) {
        raw->RunAwake();
        if (raw->enabled_ && activeInHierarchy_) raw->RunEnable();
    }
}

void Object::MarkDestroyed() {
    if (!alive()) return;
    ReleaseHandle();
    for (auto& c : components_)
        if (c->alive()) c->ReleaseHandle();
    for (Object* child : children_) child->MarkDestroyed();
}

}  // namespace ravel
