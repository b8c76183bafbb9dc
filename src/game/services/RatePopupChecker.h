#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Rating prompt. Stand-in: the shell only holds a reference to it.
class RatePopupChecker : public Component {
    RAVEL_COMPONENT(RatePopupChecker)
};

}  // namespace ravel::game
