#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// In-app review request. Stand-in: only what the shell calls.
class GoogReview : public Component {
    RAVEL_COMPONENT(GoogReview)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void InitReview() { standin::Say("GoogReview", "InitReview"); }
};

}  // namespace ravel::game
