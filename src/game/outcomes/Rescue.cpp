/*
 * Runs the rescue scene by borrowing the street's camera rig, touch aimer and HUD and giving them
 * back. Open notes what the HUD showed, registers the scene as Core's rescue and sets up camera,
 * zombie and gun; aim and fire calls then act on the scene's gun, with FixedUpdate timing the
 * automatic shots. TargetDestroyed ends the shooting and schedules Close, which restores what Open
 * noted. Core's rescue pointing at this object marks the loan as active, and both Open and Close
 * test it.
 */
#include "game/outcomes/Rescue.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Gun.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieTypes.h"
#include "game/outcomes/RunnerHealth.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game {

namespace {

MainUI& Hud() { return *gv::core->mainUI; }

void ShowAmmo(bool show) {
    if (Hud().bullets) Hud().bullets->object().SetActive(show);
}

// A HUD piece's object (the ammunition meter's: or null).
Object* TouchArea() { return &gv::core->touchDragger->object(); }
Object* Ammo() { return Hud().bullets ? &Hud().bullets->object() : nullptr; }
Object* Money() { return &Hud().money->object(); }
Object* BombButton() { return gv::core->bombButton.get(); }

bool Shown(const Object* o) { return o && o->activeSelf(); }

void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void Rescue::Reflect(TypeBuilder& t) {
    t.Reference("gun", &Rescue::gun)
        .Reference("gunRotator", &Rescue::gunRotator)
        .Reference("savePerson", &Rescue::savePerson)
        .Reference("zomb", &Rescue::zomb)
        .Reference("zombieStand", &Rescue::zombieStand)
        .Reference("cameraSpot", &Rescue::cameraSpot)
        .Reference("lookObj", &Rescue::lookObj);
    t.Method("Close", &Rescue::Close);
}

void Rescue::Open() {
    Core* core = gv::core;
    // Noted only when the scene is not yet open: on a second Open the HUD already shows the
    // scene's own state, and storing that would make Close restore the wrong things.
    if (core->rescue.get() != this) {
        streetAim_ = Shown(TouchArea());
        streetAmmo_ = Shown(Ammo());
        streetMoney_ = Shown(Money());
        streetBomb_ = Shown(BombButton());
    }
    // A Close still pending from an earlier last kill would shut the scene just opened.
    CancelInvoke(&Rescue::Close);
    object().SetActive(true);
    core->rescue = this;  // the street's aim and gun rules now go through the scene
    if (cameraSpot) {
        Transform& rig = core->cameraMover->transform();
        // A tween still moving the rig would pull it off the spot set below.
        Tweens::Cancel(*core->cameraMover);
        rig.SetPosition(cameraSpot->transform().position());
        rig.SetEulerAngles(cameraSpot->transform().eulerAngles());
    }
    if (savePerson) savePerson->SetRescue();
    const ZombieType& kind = ZombieTypes::zombies.front();
    // One zombie is made and kept; later openings reuse it and run InitMe on it again.
    if (!zomb)
        zomb = Templates::Instantiate<Zombie>("Zombie_" + kind._path, zombieStand ? zombieStand.get() : &object());
    if (zomb) zomb->InitMe(kind);
    if (gun) gun->SetGunType();
    deathCounter = deathCounterMax;
    core->touchDragger->CheckAim(false);
    ShowAmmo(true);
    core->bombButton->SetActive(false);
}

void Rescue::Close() {
    CancelInvoke(&Rescue::Close);
    Core* core = gv::core;
    // A Close with no scene open only hides the object, so old notes do not overwrite the street's
    // HUD.
    if (core->rescue.get() == this) {
        core->rescue = nullptr;
        if (cameraSpot) {
            Tweens::Cancel(*core->cameraMover);
            core->cameraMover->transform().SetLocalPosition(Core::kStreetCameraPosition);
            core->cameraMover->transform().SetLocalEulerAngles(Core::kStreetCameraRotation);
        }
        isFiring = false;
        if (gun) gun->Unfire();
        Show(TouchArea(), streetAim_);
        Show(Ammo(), streetAmmo_);
        Show(Money(), streetMoney_);
        Show(BombButton(), streetBomb_);
    }
    object().SetActive(false);
}

void Rescue::FaceTarget(const Vec3& rayPoint) {
    if (!lookObj || !gunRotator) return;
    lookObj->transform().SetPosition(rayPoint);
    gunRotator->transform().LookAt(rayPoint);
}

void Rescue::Firing() { isFiring = true; }

void Rescue::StopFiring() {
    isFiring = false;
    if (gun) gun->Unfire();
}

// Fires without looking at fireRate, so a tap is not held back by the automatic countdown.
void Rescue::WasTapped() {
    if (gun) gun->FireRescue();
}

void Rescue::Down() {
    if (gun) gun->FireRescue();
}

void Rescue::FixedUpdate() {
    deathCounter = std::min(deathCounter, deathCounterMax);
    if (isHitting) {
        --deathCounter;
        if (savePerson && savePerson->health) savePerson->health->SetHealth();
    }
    // Cut off at 0, so the test for exactly 0 below holds even with fractions. With a gun rate of
    // 2 a shot sets 5 and the next comes five steps later; a gun rate of 7 or more fires on every
    // step.
    fireRate = std::max(0.0f, fireRate - 1);
    if (!gun) return;
    if (isFiring && fireRate == 0) {
        gun->FireRescue();
        fireRate = 7 - gun->fireRate;
    }
    if (gun->isReloading) gun->Unfire();
}

void Rescue::TargetDestroyed() {
    isHitting = false;
    --aliveZombies;
    gv::CountUp(pd::saveData().killedCount);
    if (aliveZombies > 0) return;
    deathCounter = deathCounterMax;
    ShowAmmo(false);
    MainUI& hud = Hud();
    if (hud.reloader) hud.reloader->Close();
    if (savePerson && savePerson->health) savePerson->health->object().SetActive(false);
    gv::core->touchDragger->object().SetActive(false);
    isFiring = false;
    if (gun) gun->Unfire();
    // Close puts the HUD back from the notes of Open, so hiding it here loses nothing.
    hud.money->object().SetActive(false);
    Invoke(&Rescue::Close, kCloseSeconds);
}

}  // namespace ravel::game
