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
// Two calls are the same method when they name it the same way: a name matches
// that name, a member pointer that member pointer. So CancelInvoke("Ping") leaves a
// call made with Invoke(&Pinger::Ping, ...) alone; a class picks one way per method.
class DelayedCall {
public:
    static DelayedCall Named(std::string_view name);

    template <class C>
        requires std::derived_from<C, Component>
    static DelayedCall Of(void (C::*method)()) {
        DelayedCall call;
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

    // The registered name, or empty for a member pointer.
    const std::string& name() const { return name_; }
    // Whether target has the method: the name is registered for its class, or it is
    // of the member pointer's class (or derived from it).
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
