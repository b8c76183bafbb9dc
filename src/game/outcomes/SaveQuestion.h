#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Save-or-not question. Stand-in: the shell only holds a reference to it.
class SaveQuestion : public Component {
    RAVEL_COMPONENT(SaveQuestion)
};

}  // namespace ravel::game
