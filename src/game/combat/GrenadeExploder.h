#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel {
class ParticleSystem;
}

namespace ravel::game {

class GrenadePiece;
class Zombie;

// The bomb a bomber zombie carries (its myGrenade): when the bomber dies it
// goes off like the player's grenade, centred on the bomber. Its kills are the
// street's (every other non-bomber within 15 units along x); the dip climbs
// back at once, and it always throws debris, from its own object.
class GrenadeExploder : public Component {
    RAVEL_COMPONENT(GrenadeExploder)
public:
    std::vector<Ref<GrenadePiece>> pieces;  // debris templates, inactive
    Ref<ParticleSystem> particles;          // the blast
    Ref<Object> groundMarker;               // the scorch mark, hidden until the blast
    Ref<Zombie> zomb;                       // the zombie that carries it
    Ref<Object> bomb;                       // the bomb on its back, hidden by the blast

    static void Reflect(TypeBuilder& t);

    void Explode();
};

}  // namespace ravel::game
