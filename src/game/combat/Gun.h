#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The player's gun. Stand-in: only what the aim line calls, the zombies read and
// the street sets up.
class Gun : public Component {
    RAVEL_COMPONENT(Gun)
public:
    int power = 1;          // damage of one hit, doubled for a head hit
    Ref<Object> gunLine;    // the aim line from the gun
    Ref<Object> gunTarget;  // the marker at the end of the aim line

    static void Reflect(TypeBuilder& t) {
        t.Reference("gunLine", &Gun::gunLine).Reference("gunTarget", &Gun::gunTarget);
    }

    // Filled in by the work on the guns; logs the call meanwhile.
    void ToggleBlocker(bool on) { standin::Say("Gun", "ToggleBlocker", on); }
    void SetGunType() { standin::Say("Gun", "SetGunType"); }
    // Turns the aim line to a world point; called every physics step, so it stays quiet.
    void LineFace(const Vec3& /*point*/) {}
};

}  // namespace ravel::game
