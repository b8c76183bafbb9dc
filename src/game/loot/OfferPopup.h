#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Offer popup. Stand-in: the shell only holds a reference to it.
class OfferPopup : public Component {
    RAVEL_COMPONENT(OfferPopup)
};

}  // namespace ravel::game
