#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Marks the root of one gun model of the catalogue (it carries the model's
// GunBase too); no behaviour of its own.
class GunModel : public Component {
    RAVEL_COMPONENT(GunModel)
};

}  // namespace ravel::game
