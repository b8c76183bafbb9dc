#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ravel::game {

// One safe-house upgrade, on its button. Stand-in: what the button reads.
class UpgradeIdleBtn : public Component {
    RAVEL_COMPONENT(UpgradeIdleBtn)
public:
    Ref<Object> unavailable;  // shown when the player cannot pay; the press then does nothing
    int _id = 0;              // which upgrade, 0 to 3

    static void Reflect(TypeBuilder& t) { t.Reference("unavailable", &UpgradeIdleBtn::unavailable); }
};

}  // namespace ravel::game
