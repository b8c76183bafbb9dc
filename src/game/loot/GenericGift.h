#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Gift popup. Stand-in: the shell holds a reference to it and the buttons call it.
class GenericGift : public Component {
    RAVEL_COMPONENT(GenericGift)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Collect() { standin::Say("GenericGift", "Collect"); }
};

}  // namespace ravel::game
