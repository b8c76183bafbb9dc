/*
 * Carries a scene's objects and components through their frame phases and keeps the calls set to
 * run later. owned_ holds the objects, while roots_, components_ and the destroy queues point at
 * them or their components with raw pointers. Destroy therefore only marks and queues;
 * FlushDestroyed runs the ending hooks, then frees the memory, which keeps those pointers usable
 * during the other phases. Phases that run hooks fix their extent first, so what a hook adds waits
 * for a later pass, except in FlushDestroyed, which loops until its queues are empty.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/ObjectCopier.h"
#include "engine/core/ReferenceChecks.h"
#include "engine/core/Time.h"

namespace ravel {

namespace {
// Game time is summed in doubles from float steps; a call or step is due when
// its time is reached within this margin.
constexpr double kDueEpsilon = 1e-6;
}  // namespace

// Worlds nest: each remembers the one that was current before it, and the destructor puts that one
// back.
World::World() : previous_(current_) { current_ = this; }

// Clearing owned_ in the body frees the objects while the world's other members still exist.
World::~World() {
    // Tearing the scene down runs no hooks: the services they might call are going too.
    owned_.clear();
    if (current_ == this) current_ = previous_;
}

World& World::Current() {
    assert(current_ && "no World exists");
    return *current_;
}

Object* World::NewObject(std::string name) {
    auto o = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object* raw = o.get();
    // ownerIndex_ must match the slot in owned_ at all times; FlushDestroyed uses it to find and
    // release an object without a search.
    raw->ownerIndex_ = owned_.size();
    owned_.push_back(std::move(o));
    return raw;
}

Object* World::CreateObject(std::string name, Object* parent) {
    Object* o = NewObject(std::move(name));
    o->parent_ = parent;
    if (parent) parent->children_.push_back(o);
    else AddRoot(o);
    // The object is linked to its parent or the root list first, so its place in the hierarchy is
    // set when its active state is worked out.
    o->RefreshActive();
    return o;
}

Object& World::templateRoot() {
    // Built on first use. The holder is never passed to AddRoot, so FindObject, which starts from
    // roots_, does not walk into the templates.
    if (!templateRoot_) {
        templateRoot_ = NewObject("Templates");
        templateRoot_->activeSelf_ = false;
    }
    return *templateRoot_;
}

// Keeps the order of the remaining roots, which is the order FindObject searches them in.
void World::RemoveRoot(Object* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }

Object* World::FindObject(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    // For "/A/B/C" the leading slash is dropped, first is "A", and "B/C" is handed to Find on each
    // object named A. Without a slash, first is the whole text.
    const std::string_view first = path.substr(0, slash);
    // Depth first, parents before children.
    std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Skipping here also prunes the whole subtree, since the children are pushed only further
        // down.
        if (!o->alive() || !o->activeInHierarchy()) continue;
        if (o->name == first) {
            if (slash == std::string_view::npos) return o;
            Object* found = o->Find(path.substr(slash + 1));
            // A match on the first name whose remaining path fails does not end the search; a
            // later object of the same name may still have the descendant.
            if (found && found->activeInHierarchy()) return found;
        }
        // Pushed in reverse so that the first child is popped first, as with the roots above.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

void World::Destroy(Object* o) {
    if (!o || !o->alive()) return;
    // Marked at once but freed only in FlushDestroyed. The mark also makes a second Destroy in the
    // same frame return early, so the object is queued once.
    o->MarkDestroyed();
    destroyObjects_.push_back(o);
}

void World::Destroy(Component* c) {
    if (!c || !c->alive()) return;
    c->ReleaseHandle();
    destroyComponents_.push_back(c);
}

Object* World::Instantiate(const Object& original, Object* parent) {
    return ObjectCopier::Copy(*this, original, parent);
}

// ---------------------------------------------------------------- frame phases

void World::RunStarts() {
    std::vector<Ref<Component>> due;
    // Taking the list away first means components queued by a Start wait for the next call, and
    // the loop never walks a vector that is growing.
    due.swap(pendingStart_);
    for (const Ref<Component>& r : due) {
        Component* c = r.get();
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the hook runs, so a component queued twice still gets a single Start.
        c->started_ = true;
        ReferenceChecks::Required(*c);
        c->Start();
    }
}

void World::RunFixedUpdate() {
    // The count is taken once and elements are reached by index: a hook may create components,
    // which can reallocate components_, and the new ones are left for the next pass.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
}

void World::RunUpdate() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void World::FlushDestroyed() {
    if (destroyObjects_.empty() && destroyComponents_.empty()) return;
    std::vector<Object*> deadObjects;
    std::vector<Component*> deadComponents;

    // Ends one component: disable first, then OnDestroy, and the latter only if it was ever
    // awoken. The memory stays until the end of the function.
    auto endComponent = [](Component* c) {
        if (c->ended_) return;  // destroyed alone and then with its object
        c->ended_ = true;
        c->RunDisable();
        if (c->awoken_) c->OnDestroy();
    };
    // Hooks may destroy more: keep going until nothing new was asked for.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queues are swapped out because the hooks below may push onto them; the outer loop
        // picks up those additions.
        std::vector<Object*> objects;
        objects.swap(destroyObjects_);
        std::vector<Component*> components;
        components.swap(destroyComponents_);

        for (Component* c : components) {
            endComponent(c);
            deadComponents.push_back(c);
        }
        for (Object* root : objects) {
            // The whole subtree, parents first.
            std::vector<Object*> stack{root};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                o->activeInHierarchy_ = false;
                // The size is read again on each turn, so a component added by one of these hooks
                // is ended too.
                for (size_t i = 0; i < o->components_.size(); ++i) endComponent(o->components_[i].get());
                deadObjects.push_back(o);
                for (Object* child : o->children_) stack.push_back(child);
            }
            // Only the top of the subtree has to leave a sibling list; its descendants go together
            // with their parents.
            auto& sib = root->siblings();
            sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
        }
    }

    // Must come before anything is freed, because the test reads each component through its
    // pointer.
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return !c->alive(); }),
                      components_.end());

    // Components destroyed alone leave their objects; objects take theirs along.
    for (Component* c : deadComponents) {
        // Done while the owning objects still exist, since the component is reached through its
        // object's list; erasing the entry frees it.
        auto& list = c->object_->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }
    // Release in reverse discovery order (children before parents); each object's
    // slot in owned_ is refilled by the last one.
    for (auto it = deadObjects.rbegin(); it != deadObjects.rend(); ++it) {
        Object* o = *it;
        const size_t slot = o->ownerIndex_;
        if (slot >= owned_.size() || owned_[slot].get() != o) continue;  // already gone
        // With five objects and slot 1 to free, the object in slot 4 moves to slot 1, its
        // ownerIndex_ becomes 1, and the last slot is popped. This avoids shifting the rest but
        // does not keep the order of owned_.
        if (slot != owned_.size() - 1) {
            std::swap(owned_[slot], owned_.back());
            owned_[slot]->ownerIndex_ = slot;
        }
        owned_.pop_back();
    }
}

void World::Broadcast(AppEvent event) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // Unlike the update phases this does not ask for started_, so a component still waiting
        // for its Start gets the event as well.
        if (!c->isActiveAndEnabled()) continue;
        switch (event) {
            case AppEvent::FocusGained:
                c->OnApplicationFocus(true);
                break;
            case AppEvent::FocusLost:
                c->OnApplicationFocus(false);
                break;
            case AppEvent::Paused:
                c->OnApplicationPause(true);
                break;
            case AppEvent::Resumed:
                c->OnApplicationPause(false);
                break;
            case AppEvent::Quit:
                c->OnApplicationQuit();
                break;
        }
    }
}

// ---------------------------------------------------------------- delayed calls

void World::Schedule(Component& target, const DelayedCall& call, float delay, float period, bool repeating) {
    if (!target.alive()) return;
    const std::string type = target.type().name;
    if (!call.Fits(target)) {
        Log::Error(call.name().empty()
                       ? "Trying to invoke a method of another class on " + type
                       : "Trying to invoke method " + type + "." + call.name() + " couldn't be called: no such method");
        return;
    }
    // A repeating call moves on by adding period to its due time, so a period of 0 or less would
    // never get past the present.
    if (repeating && period <= 0) {
        Log::Error("invoke repeating " + (call.name().empty() ? type : call.name()) + ": the period must be above 0");
        return;
    }
    // A negative delay counts as 0. The call still waits for RunDueInvokes rather than running
    // here.
    const double due = Time::time + std::max(0.0f, delay);
    invocations_.emplace(nextInvocation_++, Invocation{&target, call, due, period, repeating});
}

void World::CancelInvoke(const Component& target, const DelayedCall& call) {
    // Removes every pending call of this method on the component, however often it was scheduled.
    std::erase_if(invocations_, [&](const auto& kv) {
        return kv.second.target.handle() == target.handle() && kv.second.call == call;
    });
}

void World::CancelInvoke(const Component& target) {
    std::erase_if(invocations_, [&](const auto& kv) { return kv.second.target.handle() == target.handle(); });
}

bool World::IsInvoking(const Component& target, const DelayedCall& call) const {
    // Entries of a destroyed target stay in the map until RunDueInvokes drops them, hence the
    // extra test that the target still exists.
    for (const auto& [id, inv] : invocations_)
        if (inv.target.handle() == target.handle() && inv.call == call && inv.target) return true;
    return false;
}

bool World::IsInvoking(const Component& target) const {
    for (const auto& [id, inv] : invocations_)
        if (inv.target.handle() == target.handle() && inv.target) return true;
    return false;
}

void World::RunDueInvokes() {
    // Game time stands still at time scale 0, and so do delayed calls.
    if (Time::timeScale == 0) return;
    // Calls asked for during this phase wait for the next frame.
    const uint64_t lastBefore = nextInvocation_;
    // Due calls are collected as (due time, id) before any runs, because a call may add or remove
    // entries in invocations_. Sorting the pairs runs earlier times first and equal times in
    // scheduling order.
    std::vector<std::pair<double, uint64_t>> due;
    for (auto it = invocations_.begin(); it != invocations_.end();) {
        if (!it->second.target) {  // its object is gone, and the call with it
            it = invocations_.erase(it);
            continue;
        }
        if (it->first < lastBefore && it->second.due <= Time::time + kDueEpsilon)
            due.emplace_back(it->second.due, it->first);
        ++it;
    }
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it = invocations_.find(id);
        if (it == invocations_.end()) continue;  // cancelled by an earlier call
        Component* c = it->second.target.get();
        if (!c) {
            invocations_.erase(it);
            continue;
        }
        // Copied out because the entry is erased below, or may be erased by the call itself
        // through CancelInvoke.
        const DelayedCall call = it->second.call;
        // Updated before the call runs, so a cancel from inside it sticks. With due 1.0 and period
        // 0.5, a run at time 1.6 sets due to 1.5; the next frame runs it again and sets 2.0.
        if (it->second.repeating)
            it->second.due += it->second.period;  // at most one call a frame; a long frame catches up later
        else invocations_.erase(it);
        call.Run(*c);
    }
}

}  // namespace ravel
