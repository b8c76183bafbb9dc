#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace ravel::game {

// Marks the rating prompt's object. The home hub shows that object once; its
// "rateYes" and "rateNo" buttons hide it again (the dispatch does the rest).
class RatePopupChecker : public Component {
    RAVEL_COMPONENT(RatePopupChecker)
public:
    static void Reflect(TypeBuilder&) {}
};

}  // namespace ravel::game
