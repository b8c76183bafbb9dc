#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

class Zombie;

// The bomb an exploding zombie carries. Stand-in: the blast's kills only, with
// none of its flash, debris or slow motion.
class GrenadeExploder : public Component {
    RAVEL_COMPONENT(GrenadeExploder)
public:
    Ref<Zombie> zomb;  // the zombie that carries it

    static void Reflect(TypeBuilder& t) { t.Reference("zomb", &GrenadeExploder::zomb); }

    // Kills the zombies near its carrier through the street.
    void Explode();
};

}  // namespace ravel::game
