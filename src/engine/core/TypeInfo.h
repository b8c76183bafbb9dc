#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace ravel {

class Component;

// Rewrites one handle: the copier maps handles into the original subtree onto
// their copies and leaves every other handle alone.
using HandleRemap = std::function<Handle(Handle)>;

// Lets a map keyed by std::string be searched with a std::string_view.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// What the engine knows about a component class, registered once beside the
// class in its static Reflect(TypeBuilder&):
//   - the fields that hold references (Ref<T> or std::vector<Ref<T>>), which a
//     copy remaps into itself; plain values are copied by the class's own copy
//     constructor, so a new value field needs no registration at all;
//   - the methods that delayed calls may name ("Pulse", "BeginRescue" ...).
struct TypeInfo {
    std::string name;
    std::vector<std::function<void(Component&, const HandleRemap&)>> references;
    std::unordered_map<std::string, std::function<void(Component&)>, StringHash, std::equal_to<>>
        methods;

    const std::function<void(Component&)>* FindMethod(std::string_view n) const {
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
    TypeBuilder& Reference(Ref<T> C::*field) {
        info_.references.push_back([field](Component& c, const HandleRemap& remap) {
            Ref<T>& r = static_cast<C&>(c).*field;
            r.SetHandle(remap(r.handle()));
        });
        return *this;
    }
    // A list of references.
    template <class C, class T>
    TypeBuilder& References(std::vector<Ref<T>> C::*field) {
        info_.references.push_back([field](Component& c, const HandleRemap& remap) {
            for (Ref<T>& r : static_cast<C&>(c).*field) r.SetHandle(remap(r.handle()));
        });
        return *this;
    }
    // A method that Invoke, InvokeRepeating and CancelInvoke can name.
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*method)()) {
        info_.methods[std::move(name)] = [method](Component& c) { (static_cast<C&>(c).*method)(); };
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeInfo::Of() {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.name = T::kTypeName;
        TypeBuilder b(i);
        if constexpr (requires { T::Reflect(b); }) T::Reflect(b);
        return i;
    }();
    return info;
}

}  // namespace ravel

// Put at the top of every component class: names the class for the engine and
// gives it its copy function.
#define RAVEL_COMPONENT(T)                                                                      \
public:                                                                                         \
    static constexpr const char* kTypeName = #T;                                                \
    const ::ravel::TypeInfo& type() const override { return ::ravel::TypeInfo::Of<T>(); }       \
    std::unique_ptr<::ravel::Component> CloneComponent() const override {                       \
        return std::unique_ptr<::ravel::Component>(new T(*this));                               \
    }
