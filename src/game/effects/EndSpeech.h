#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// End-of-street speech bubble. Stand-in: the shell only holds a reference to it.
class EndSpeech : public Component {
    RAVEL_COMPONENT(EndSpeech)
};

}  // namespace ravel::game
