#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Screenshot tool (developer tools). Stand-in: the shell only holds a reference to it.
class ScreenRecorder : public Component {
    RAVEL_COMPONENT(ScreenRecorder)
};

}  // namespace ravel::game
