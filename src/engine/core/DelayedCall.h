#pragma once
#include <array>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ravel {

class Component;

// The method a delayed call runs (Component::Invoke and its family): either a name
// registered beside the class (TypeBuilder::Method in its Reflect) or a member
// function pointer, which needs no registration and cannot be misspelt.
//
// A registered name stands for its member pointer, so the two ways reach the same
// calls: CancelInvoke("Ping") cancels a call made with Invoke(&Pinger::Ping, ...).
// A name the class never registered fits no component (and is logged when asked for).
class DelayedCall {
public:
    // The call for a name as target's class registered it; a name it never
    // registered gives a call that fits nothing.
    static DelayedCall Named(const Component& target, std::string_view name);

    // name: the name it is registered under, for messages (empty: none).
    template <class C>
    requires std::derived_from<C, Component>
    static DelayedCall Of(void (C::*method)(), std::string_view name = {}) {
        DelayedCall call;
        call.name_ = std::string(name);
        call.class_ = &typeid(C);
        static_assert(sizeof(method) <= sizeof(Bits), "member pointers of this compiler do not fit");
        std::memcpy(call.bits_.data(), &method, sizeof(method));
        call.fits_ = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        call.run_ = [](Component& c, const Bits& bits) {
            void (C::*m)();
            std::memcpy(&m, bits.data(), sizeof(m));
            if (C* target = dynamic_cast<C*>(&c)) (target->*m)();
        };
        return call;
    }

    // The name the method is registered or was asked for under; empty for a bare
    // member pointer.
    const std::string& name() const { return name_; }
    // Whether target has the method: it is of the member pointer's class (or
    // derived from it).
    bool Fits(const Component& target) const;
    // Runs the method on target (nothing if it does not fit).
    void Run(Component& target) const;

    bool operator==(const DelayedCall& o) const;

private:
    using Bits = std::array<unsigned char, 2 * sizeof(void*)>;  // a member pointer's bytes

    DelayedCall() = default;

    std::string name_;
    const std::type_info* class_ = nullptr;  // the member pointer's class; null for a name
    Bits bits_{};
    bool (*fits_)(const Component&) = nullptr;
    void (*run_)(Component&, const Bits&) = nullptr;
};

}  // namespace ravel
