/*
 * Resolves a method name to the call its class registered, and compares and runs such calls; an
 * unregistered name keeps a null class_, so it fits nothing and runs nothing.
 */
#include "engine/core/DelayedCall.h"

#include "engine/core/Component.h"

namespace ravel {

DelayedCall DelayedCall::Named(const Component& target, std::string_view name) {
    if (const DelayedCall* registered = target.type().FindMethod(name)) return *registered;
    DelayedCall unknown;
    unknown.name_ = std::string(name);
    return unknown;
}

bool DelayedCall::Fits(const Component& target) const { return class_ && fits_(target); }

void DelayedCall::Run(Component& target) const {
    if (class_) run_(target, bits_);
}

bool DelayedCall::operator==(const DelayedCall& o) const {
    // An unregistered name equals only the same unregistered name.
    if (!class_ || !o.class_) return !class_ && !o.class_ && name_ == o.name_;
    return *class_ == *o.class_ && bits_ == o.bits_;
}

}  // namespace ravel
