#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ravel {
class ParticleSystem;
}

namespace ravel::game {

class GunContainer;

// The gun shop's counter scene (the template "GunShop3D"): the counter with
// the two offered guns on their stands, the clerk behind it, and a burst of
// sparkles over each gun for the one taken.
class GunShop3D : public Component {
    RAVEL_COMPONENT(GunShop3D)
public:
    Ref<GunContainer> gun0;  // the gold offer, on the left
    Ref<GunContainer> gun1;  // the advert offer, on the right
    Ref<ParticleSystem> particleLeft;
    Ref<ParticleSystem> particleRight;
    Ref<Object> clerk;

    static void Reflect(TypeBuilder& t) {
        t.Reference("gun0", &GunShop3D::gun0)
            .Reference("gun1", &GunShop3D::gun1)
            .Reference("particleLeft", &GunShop3D::particleLeft)
            .Reference("particleRight", &GunShop3D::particleRight)
            .Reference("clerk", &GunShop3D::clerk);
    }
};

}  // namespace ravel::game
