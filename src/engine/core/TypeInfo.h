#pragma once
#include <cassert>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"

namespace ravel {

class Component;

// Rewrites one handle: the copier maps handles into the original subtree onto
// their copies and leaves every other handle alone. The reference checks pass
// one that only looks and gives the handle back.
using HandleRemap = std::function<Handle(Handle)>;

// Lets a map keyed by std::string be searched with a std::string_view.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// One registered field holding a reference (Ref<T>) or a list of them.
struct ReferenceField {
    std::string name;       // the field's name, for the log lines of the checks
    bool required = false;  // logged when empty at Start (a list: empty or with an empty entry)
    bool list = false;
    // Passes every handle the field holds through the function and stores what it gives back.
    std::function<void(Component&, const HandleRemap&)> remap;
};

// What the engine knows about a component class, registered once beside the
// class in its static Reflect(TypeBuilder&):
//   - the fields that hold references (Ref<T> or std::vector<Ref<T>>), each by
//     name, which a copy remaps into itself; plain values are copied by the
//     class's own copy constructor, so a new value field needs no registration;
//   - the methods that delayed calls may name ("Pulse", "BeginRescue" ...).
//
//   static void Reflect(TypeBuilder& t) {
//       t.Reference("hand", &Zombie::hand).Required()
//        .References("waypoints", &Zombie::waypoints)
//        .Method("Pulse", &Zombie::Pulse);
//   }
//
// A class derived from another component class says so with
// RAVEL_COMPONENT_DERIVED(Name, Base) instead of RAVEL_COMPONENT(Name): its
// TypeInfo then starts with everything the base (and the base's bases)
// registered, and its own Reflect adds only its own fields and methods (a method
// of the same name replaces the base's). With plain RAVEL_COMPONENT a derived
// class that declares its own Reflect loses the base's registrations.
struct TypeInfo {
    std::string name;
    std::vector<ReferenceField> references;
    std::unordered_map<std::string, DelayedCall, StringHash, std::equal_to<>> methods;

    const DelayedCall* FindMethod(std::string_view n) const {
        auto it = methods.find(n);
        return it == methods.end() ? nullptr : &it->second;
    }

    template <class T>
    static const TypeInfo& Of();
};

class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A field holding a reference to an object or a component.
    template <class C, class T>
    TypeBuilder& Reference(std::string name, Ref<T> C::*field) {
        info_.references.push_back({std::move(name), false, false, [field](Component& c, const HandleRemap& remap) {
                                        Ref<T>& r = static_cast<C&>(c).*field;
                                        r.SetHandle(remap(r.handle()));
                                    }});
        return *this;
    }
    // A list of references.
    template <class C, class T>
    TypeBuilder& References(std::string name, std::vector<Ref<T>> C::*field) {
        info_.references.push_back({std::move(name), false, true, [field](Component& c, const HandleRemap& remap) {
                                        for (Ref<T>& r : static_cast<C&>(c).*field) r.SetHandle(remap(r.handle()));
                                    }});
        return *this;
    }
    // Marks the reference registered just before as one the component cannot do
    // without: an empty one is logged when the component starts.
    TypeBuilder& Required() {
        assert(!info_.references.empty() && "Required() follows a Reference or References");
        if (!info_.references.empty()) info_.references.back().required = true;
        return *this;
    }
    // A method that Invoke, InvokeRepeating and CancelInvoke can name.
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*method)()) {
        DelayedCall call = DelayedCall::Of(method, name);
        info_.methods.insert_or_assign(std::move(name), std::move(call));
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {

// The component class whose registrations T's TypeInfo starts from
// (Component itself: none).
template <class T>
struct ReflectBaseOf {
    using type = Component;
};
template <class T>
requires requires { typename T::ReflectBase; }
struct ReflectBaseOf<T> {
    using type = typename T::ReflectBase;
};

// Whether T declares a Reflect of its own rather than inheriting B's.
template <class T, class B>
constexpr bool DeclaresOwnReflect() {
    if constexpr (!requires { &T::Reflect; }) return false;
    else if constexpr (!requires { &B::Reflect; }) return true;
    else return &T::Reflect != &B::Reflect;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeInfo::Of() {
    static const TypeInfo info = [] {
        using Base = typename detail::ReflectBaseOf<T>::type;
        TypeInfo i;
        if constexpr (!std::is_same_v<Base, Component>) i = Of<Base>();
        if constexpr (requires { T::kTypeName; }) i.name = T::kTypeName;
        TypeBuilder b(i);
        if constexpr (detail::DeclaresOwnReflect<T, Base>()) T::Reflect(b);
        return i;
    }();
    return info;
}

}  // namespace ravel

// Put at the top of every component class: names the class for the engine and
// gives it its copy function.
#define RAVEL_COMPONENT(T) RAVEL_COMPONENT_WITH_BASE_(T, ::ravel::Component)

// The same for a class derived from another component class B (one with its
// own RAVEL_COMPONENT, or an abstract one with a Reflect): T's TypeInfo includes
// B's references and methods.
#define RAVEL_COMPONENT_DERIVED(T, B) RAVEL_COMPONENT_WITH_BASE_(T, B)

#define RAVEL_COMPONENT_WITH_BASE_(T, B)                                                  \
public:                                                                                   \
    static constexpr const char* kTypeName = #T;                                          \
    using ReflectBase = B;                                                                \
    const ::ravel::TypeInfo& type() const override { return ::ravel::TypeInfo::Of<T>(); } \
    std::unique_ptr<::ravel::Component> CloneComponent() const override {                 \
        return std::unique_ptr<::ravel::Component>(new T(*this));                         \
    }
