/*
 * Walks the reference fields listed in a component's type and logs the ones that break a rule.
 * Both checks use field.remap purely to visit handles: their callbacks return each handle
 * unchanged, so the component keeps its references.
 */
#include "engine/core/ReferenceChecks.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace ravel {

namespace {

// The object a handle names: the object itself or a component's object; null when empty.
const Object* ObjectOf(Handle h) {
    // A stale or empty handle resolves to null, both casts then fail, and the result is null.
    Entity* e = Handles::Resolve(h);
    if (auto* o = dynamic_cast<Object*>(e)) return o;
    if (auto* c = dynamic_cast<Component*>(e)) return &c->object();
    return nullptr;
}

std::string Where(const Component& c, const ReferenceField& field) {
    return c.type().name + "." + field.name + " on " + c.object().path();
}

}  // namespace

void ReferenceChecks::Required(Component& c) {
    for (const ReferenceField& field : c.type().references) {
        if (!field.required) continue;
        int held = 0, empty = 0;
        field.remap(c, [&](Handle h) {
            ++held;
            if (!Handles::Resolve(h)) ++empty;
            return h;
        });
        // A list with no entries has held 0 and reports "is required but empty"; three entries
        // with one unresolved report "has an empty entry".
        if (held == 0 || empty > 0)
            Log::Error(Where(c, field) + (field.list && held > 0 ? " has an empty entry" : " is required but empty"));
    }
}

void ReferenceChecks::IntoTemplates(Component& c, const Object& templateRoot) {
    for (const ReferenceField& field : c.type().references) {
        const Object* into = nullptr;
        field.remap(c, [&](Handle h) {
            const Object* o = ObjectOf(h);
            // Keeps the first hit, so a field gives at most one warning.
            if (!into && o && o->IsChildOf(&templateRoot)) into = o;
            return h;
        });
        if (into) Log::Warning(Where(c, field) + " points into the templates, at " + into->path());
    }
}

}  // namespace ravel
