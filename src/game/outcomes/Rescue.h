#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

class Gun;

// Rescue scene. Stand-in: the shell holds a reference to it and the zombies
// read its gun while it is open.
class Rescue : public Component {
    RAVEL_COMPONENT(Rescue)
public:
    Ref<Gun> gun;

    static void Reflect(TypeBuilder& t) { t.Reference("gun", &Rescue::gun); }
};

}  // namespace ravel::game
