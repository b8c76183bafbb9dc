#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Offer popup. Stand-in: the shell holds a reference to it and the street opens it.
class OfferPopup : public Component {
    RAVEL_COMPONENT(OfferPopup)
public:
    int gunID = -1;      // the gun offered; -1 none
    bool isPre = false;  // offered before a street (its advert pays "offer"), else after one ("offerPost")

    // Filled in by the work on the offers; logs the call meanwhile.
    void Open(bool isStreet) { standin::Say("OfferPopup", "Open", isStreet); }
    // Filled in by the work on this screen; log the call meanwhile.
    void NoThanks() { standin::Say("OfferPopup", "NoThanks"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void UseItem() { standin::Say("OfferPopup", "UseItem"); }
};

}  // namespace ravel::game
