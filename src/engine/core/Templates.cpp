/*
 * Maps names to builders and turns them into objects in two stages: Prototype builds a template
 * once under the current world's holder, and Instantiate copies that prototype for the caller. The
 * registry is shared by all worlds, while the built prototypes belong to each world's holder.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ravel {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    // Created on first use, so Register also works from static initialisers that run before this
    // file's own. std::less<> allows lookup by string_view.
    static std::map<std::string, Templates::Builder, std::less<>> r;
    return r;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) {
    auto& r = Registry();
    if (r.count(name)) Log::Warning("template registered twice: " + name);
    r[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) { return Registry().count(name) > 0; }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : Registry()) out.push_back(name);
    return out;
}

Object* Templates::Prototype(std::string_view name) {
    World& world = World::Current();
    Object& holder = world.templateRoot();
    // The holder's children serve as the cache; a destroyed prototype is passed over and built
    // again.
    for (Object* built : holder.children())
        if (built->alive() && built->name == name) return built;

    auto& r = Registry();
    auto it = r.find(name);
    if (it == r.end()) {
        Log::Error("no template named " + std::string(name));
        return nullptr;
    }
    Object* root = it->second(holder);
    if (!root) {
        Log::Error("template " + std::string(name) + " built nothing");
        return nullptr;
    }
    // The search above matches on this name, so without it each call would build another
    // prototype.
    root->name = std::string(name);
    // A builder may return a root placed elsewhere; false keeps its local values while moving it
    // under the holder.
    if (root->parent() != &holder) root->SetParent(&holder, false);
    return root;
}

Object* Templates::Instantiate(std::string_view name, Object* parent) {
    Object* prototype = Prototype(name);
    return prototype ? World::Current().Instantiate(*prototype, parent) : nullptr;
}

void Templates::Discard(Object& copy, std::string_view name) {
    Log::Error("template " + std::string(name) + ": its root has no component of the class asked for");
    World::Current().Destroy(&copy);
}

Component* InstantiateComponent(const Component& original, Object* parent) {
    if (!original.alive()) return nullptr;
    // The copier copies the live components in order, so original's place among
    // the live ones is its copy's place on the new object.
    const auto& originals = original.object().components();
    size_t place = 0;
    // For components [destroyed, A, B] and original B, only A is counted, so place is 1, and the
    // copy's list [A, B] holds the twin there.
    for (const auto& c : originals) {
        if (c.get() == &original) break;
        if (c->alive()) ++place;
    }
    Object* copy = original.object().world().Instantiate(original.object(), parent);
    Component* twin = place < copy->components().size() ? copy->components()[place].get() : nullptr;
    return twin && twin->alive() ? twin : nullptr;  // a creation hook may have destroyed it
}

}  // namespace ravel
