#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// On the truck's trailer collider: a bullet that strikes it hits the truck.
class TrailerHit : public Component {
    RAVEL_COMPONENT(TrailerHit)
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ravel::game
