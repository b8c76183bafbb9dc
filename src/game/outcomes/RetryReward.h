#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Retry-with-reward screen. Stand-in: the shell only holds a reference to it.
class RetryReward : public Component {
    RAVEL_COMPONENT(RetryReward)
};

}  // namespace ravel::game
