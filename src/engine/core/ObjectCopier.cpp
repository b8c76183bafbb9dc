#include "engine/core/ObjectCopier.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/ReferenceChecks.h"
#include "engine/core/World.h"

namespace ravel {

Object* ObjectCopier::Build(const Object& from) {
    Object* to = world_.NewObject(from.name);
    to->tag = from.tag;
    to->layer_ = from.layer_;
    to->activeSelf_ = from.activeSelf_;
    to->transform_.localPosition_ = from.transform_.localPosition_;
    to->transform_.localEuler_ = from.transform_.localEuler_;
    to->transform_.localScale_ = from.transform_.localScale_;
    copies_[from.handle().serial] = to->handle();
    for (const auto& c : from.components_) {
        if (!c->alive()) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        Component* raw = copy.get();
        raw->object_ = to;
        copies_[c->handle().serial] = raw->handle();
        to->components_.push_back(std::move(copy));
        world_.Register(raw);
        newComponents_.push_back(raw);
    }
    for (const Object* child : from.children_) {
        if (!child->alive()) continue;
        Object* childCopy = Build(*child);
        childCopy->parent_ = to;
        to->children_.push_back(childCopy);
    }
    return to;
}

// The copy is made in three passes, and the order matters:
//   1. build every copied object and component with its current field values,
//      running no hooks, and note which original became which copy;
//   2. remap every reference field that points into the original subtree onto
//      the copy (references to anything outside stay as they are; null stays
//      null): only now do all the copies a reference could need exist;
//   3. place the copy and run the creation hooks (Awake, OnEnable), so that a
//      hook already sees its own references pointing into its own copy.
// In debug builds a copy placed outside the template holder then logs every
// reference that still points into it (a template part the copy did not take).
Object* ObjectCopier::Copy(World& world, const Object& original, Object* parent) {
    ObjectCopier copier(world);
    Object* root = copier.Build(original);

    const HandleRemap remap = [&copier](Handle h) {
        if (h.serial == 0) return h;
        auto it = copier.copies_.find(h.serial);
        return it == copier.copies_.end() ? h : it->second;
    };
    for (Component* c : copier.newComponents_)
        for (const ReferenceField& field : c->type().references) field.remap(*c, remap);
#ifndef NDEBUG
    if (const Object* holder = world.templateRoot_; holder && !(parent && parent->IsChildOf(holder)))
        for (Component* c : copier.newComponents_) ReferenceChecks::IntoTemplates(*c, *holder);
#endif

    root->parent_ = parent;
    if (parent) parent->children_.push_back(root);
    else world.AddRoot(root);
    root->RefreshActive();
    return root;
}

}  // namespace ravel
