#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// The player's gun. Stand-in: only what the zombies read.
class Gun : public Component {
    RAVEL_COMPONENT(Gun)
public:
    int power = 1;  // damage of one hit, doubled for a head hit
};

}  // namespace ravel::game
