#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Offer popup. Stand-in: the shell holds a reference to it and the street opens it.
class OfferPopup : public Component {
    RAVEL_COMPONENT(OfferPopup)
public:
    int gunID = -1;  // the gun offered; -1 none

    // Filled in by the work on the offers; logs the call meanwhile.
    void Open(bool isStreet) { standin::Say("OfferPopup", "Open", isStreet); }
};

}  // namespace ravel::game
