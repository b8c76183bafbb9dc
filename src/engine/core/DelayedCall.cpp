#include "engine/core/DelayedCall.h"

#include "engine/core/Component.h"

namespace ravel {

DelayedCall DelayedCall::Named(std::string_view name) {
    DelayedCall call;
    call.name_ = std::string(name);
    return call;
}

bool DelayedCall::Fits(const Component& target) const {
    return class_ ? fits_(target) : target.type().FindMethod(name_) != nullptr;
}

void DelayedCall::Run(Component& target) const {
    if (class_) run_(target, bits_);
    else if (const auto* fn = target.type().FindMethod(name_)) (*fn)(target);
}

bool DelayedCall::operator==(const DelayedCall& o) const {
    if (!class_ || !o.class_) return !class_ && !o.class_ && name_ == o.name_;
    return *class_ == *o.class_ && bits_ == o.bits_;
}

}  // namespace ravel
