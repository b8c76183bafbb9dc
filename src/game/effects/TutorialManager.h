#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Tutorial hand. Stand-in: the shell only holds a reference to it.
class TutorialManager : public Component {
    RAVEL_COMPONENT(TutorialManager)
};

}  // namespace ravel::game
