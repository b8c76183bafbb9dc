#pragma once
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace ravel::game {

// A fired bullet. Stand-in: only what the zombies and the truck's trailer call.
class Bullet : public Component {
    RAVEL_COMPONENT(Bullet)
public:
    bool wasUsed = false;       // it has hit something already
    bool cameraBullet = false;  // the finishing shot the camera rides

    // The bullet has hit: it is spent and goes at once.
    void Used() {
        wasUsed = true;
        object().world().Destroy(&object());
    }
};

}  // namespace ravel::game
