#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Shown when no rewarded advert is ready. Stand-in: the shell only holds a reference to it.
class NoRewardAvailablePopup : public Component {
    RAVEL_COMPONENT(NoRewardAvailablePopup)
};

}  // namespace ravel::game
