#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Popup shown when the safe house is full. Stand-in: the shell only holds a reference to it.
class FullSafePopup : public Component {
    RAVEL_COMPONENT(FullSafePopup)
};

}  // namespace ravel::game
