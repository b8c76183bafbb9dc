#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// A ragdoll body: blown away from explosionPosition by whatever it enters,
// riding with a street piece if that is what it entered.
class ZombieRag : public Component {
    RAVEL_COMPONENT(ZombieRag)
public:
    Ref<Object> explosionPosition;

    static void Reflect(TypeBuilder& t) { t.Reference("explosionPosition", &ZombieRag::explosionPosition); }

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ravel::game
