#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ravel {

// Named templates: everything the game builds by name ("Level6", "Zombie_basic",
// "City" ...). A builder is code that makes the template's object tree under the
// parent it is given and returns its root. Each world builds a template once, on
// first use, under its inactive template holder (so no hooks run); every use is a
// copy of that, made with the copier and placed under the caller's parent.
class Templates {
public:
    using Builder = std::function<Object*(Object& parent)>;

    // Registering a name twice replaces the builder (and logs a warning).
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    // A fresh copy of the template, under parent (keeping the template's local
    // values) or at the root. An unknown name logs an error and gives null.
    static Object* Instantiate(std::string_view name, Object* parent = nullptr);
    // The same, giving the component C on the copy's root:
    //     Zombie* zombie = Templates::Instantiate<Zombie>("Zombie_basic", street);
    // A root without a C logs an error, the copy is destroyed and the result is null.
    template <std::derived_from<Component> C>
    static C* Instantiate(std::string_view name, Object* parent = nullptr) {
        Object* copy = Instantiate(name, parent);
        if (!copy) return nullptr;
        if (C* c = copy->GetComponent<C>()) return c;
        Discard(*copy, name);
        return nullptr;
    }
    // The built template itself (inactive), building it if needed.
    static Object* Prototype(std::string_view name);

private:
    static void Discard(Object& copy, std::string_view name);
};

// A copy of original's object with its subtree (as Instantiate(const Object&)),
// giving the copy's counterpart of original; null if original is destroyed.
//     Zombie* twin = Instantiate(*zombie, street);
Component* InstantiateComponent(const Component& original, Object* parent = nullptr);
template <std::derived_from<Component> C>
C* Instantiate(const C& original, Object* parent = nullptr) {
    // The counterpart is a clone of original, so of original's own class.
    return static_cast<C*>(InstantiateComponent(original, parent));
}

}  // namespace ravel
