#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The player's gun. Stand-in: what the aim line, the street, the zombies and
// the reload call; the work on the guns fills it in.
class Gun : public Component {
    RAVEL_COMPONENT(Gun)
public:
    float fireRate = 0;        // from the gun list: automatic fire every 7 - fireRate physics steps
    int power = 1;             // damage of one hit, doubled for a head hit
    bool isReloading = false;  // from the start of a reload until the reload panel closes
    Ref<Object> gunLine;       // the aim line from the gun
    Ref<Object> gunTarget;     // the marker at the end of the aim line

    static void Reflect(TypeBuilder& t) {
        t.Reference("gunLine", &Gun::gunLine).Reference("gunTarget", &Gun::gunTarget);
    }

    // Filled in by the work on the guns; logs the call meanwhile.
    void SetGunType() { standin::Say("Gun", "SetGunType"); }
    // One street shot; fromCamera: the boss's finishing shot.
    void Fire(bool fromCamera) { standin::Say("Gun", "Fire", fromCamera); }
    void FireCamera() { Fire(true); }
    void FireRescue() { standin::Say("Gun", "FireRescue"); }
    // Stops the model's continuous effect (the laser beam); called every step while reloading.
    void Unfire() {}
    void Reload(bool on) { standin::Say("Gun", "Reload", on); }
    void FlashMe() {}
    void DisableTarget() { standin::Say("Gun", "DisableTarget"); }
    void DisableTargetFull() { standin::Say("Gun", "DisableTargetFull"); }
    void ReenableTarget() { standin::Say("Gun", "ReenableTarget"); }
    void ToggleBlocker(bool on) { standin::Say("Gun", "ToggleBlocker", on); }
    // Turns the aim line to a world point; called every physics step, so it stays quiet.
    void LineFace(const Vec3& /*point*/) {}
};

}  // namespace ravel::game
