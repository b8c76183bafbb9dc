#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Settings popup. Stand-in: the shell only holds a reference to it.
class SettingsPopup : public Component {
    RAVEL_COMPONENT(SettingsPopup)
};

}  // namespace ravel::game
