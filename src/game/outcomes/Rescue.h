#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

class Gun;

// Rescue scene. Stand-in: the shell holds a reference to it and the zombies
// read its gun while it is open; the touch aimer fires and aims through it.
class Rescue : public Component {
    RAVEL_COMPONENT(Rescue)
public:
    Ref<Gun> gun;
    bool isFiring = false;  // the finger is down

    static void Reflect(TypeBuilder& t) { t.Reference("gun", &Rescue::gun); }

    // What the touch aimer calls; filled in by the work on the rescue, logged meanwhile.
    void Firing() { standin::Say("Rescue", "Firing"); }
    void StopFiring() { standin::Say("Rescue", "StopFiring"); }
    // Called every physics step, so it stays quiet.
    void FaceTarget(const Vec3& /*rayPoint*/) {}
};

}  // namespace ravel::game
