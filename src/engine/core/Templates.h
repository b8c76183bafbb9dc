#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

class Object;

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
    // The built template itself (inactive), building it if needed.
    static Object* Prototype(std::string_view name);
};

}  // namespace ravel
