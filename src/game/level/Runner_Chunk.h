#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// One piece of the scrolling street. Stand-in: the street stickers only look
// for it on what they touch.
class Runner_Chunk : public Component {
    RAVEL_COMPONENT(Runner_Chunk)
};

}  // namespace ravel::game
