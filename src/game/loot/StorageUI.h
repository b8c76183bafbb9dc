#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Storage chests. Stand-in: the shell only holds a reference to it.
class StorageUI : public Component {
    RAVEL_COMPONENT(StorageUI)
};

}  // namespace ravel::game
