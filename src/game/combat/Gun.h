#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel::game {

class Bullet;
class GunBase;
class GunContainer;

// The player's gun: the street's (LevelRunner's gun) or the rescue scene's.
// It loads the gun in use from the catalogue, fires at the aim point (the shot
// ray of the touch aimer deals the damage; the bullet that flies only pushes),
// flashes its aim line, kicks its mount, lowers itself for a reload and shows
// or hides the aim line, its marker and the player's arms.
//
// Its object hangs under the gun mount's child: the grandparent is the gun
// mount (the street's gunRotator), which kicks on a shot and turns to the
// reload pose. Exactly one gun fires at a time: the rescue's while a rescue
// is open, else the street's (InUse).
class Gun : public Component {
    RAVEL_COMPONENT(Gun)
public:
    // A shot's push along the bullet's forward axis, and the mount's kick.
    static constexpr float kBulletForce = 8000;
    static constexpr float kKickScale = 1.2f, kKickOutSeconds = 0.05f, kKickBackSeconds = 0.1f;
    // The street's aim point shrinks from 1 to this after each shot.
    static constexpr float kTargetPulseScale = 0.7f, kTargetPulseSeconds = 0.5f;
    static constexpr float kFlashSeconds = 0.2f;
    // DisableTarget brings the marker back after this long; the line follows a little later.
    static constexpr float kReenableSeconds = 2, kReenableLineSeconds = 0.1f;
    // The mount's reload pose (local Euler angles), in the street and in the rescue.
    static constexpr Vec3 kStreetReloadPose{-36.159f, 183.865f, 0};
    static constexpr Vec3 kRescueReloadPose{-18.2f, 334.838f, 45};
    static constexpr float kReloadPoseDelay = 0.1f, kReloadPoseSeconds = 0.3f;
    // The finishing shot: the camera rig's place on its bullet, and the slow motion.
    static constexpr Vec3 kBulletCameraPosition{1.72f, 2.59f, -3.45f};
    static constexpr Vec3 kBulletCameraRotation{7.342f, 78.364f, 19.696f};
    static constexpr float kFinishingTimeScale = 0.25f;
    static constexpr float kBossDestroyDelay = 1;           // game seconds until the boss is hit anyway
    static constexpr float kFinishingFlightSeconds = 0.7f;  // game seconds the finishing bullet takes to the boss
    // The close pose of the boss fight (ToggleNearGun).
    static constexpr Vec3 kNearContainerPosition{-0.001f, 0, 0.0026f}, kNearContainerRotation{0, 11.156f, 0};
    static constexpr Vec3 kNearLinePosition{0.0612f, 0.0018f, -0.0071f},
        kNearLineRotation{0.582f, -164.151f, -89.84701f};

    Ref<Bullet> bulletRef;    // the bullet template near the muzzle, hidden; copied for every shot
    Ref<Object> gunLine;      // the aim line; its material's emission flashes on each shot
    Ref<Object> gunTarget;    // the marker at the end of the aim line
    Ref<Object> lineLooker;   // the pivot of the aim line, turned to the aim point
    Ref<Object> blockSymbol;  // shown instead of gunTarget while a survivor is in the line of fire
    Ref<GunContainer> gunContainer;
    Ref<GunBase> activeGun;  // the model in use
    Ref<Object> leftSleeve, rightSleeve, handLeft, handRight;
    Ref<Bullet> camBullet;     // the finishing shot's bullet
    float fireRate = 0;        // from the catalogue: automatic fire every 7 - fireRate physics steps
    int power = 1;             // damage of one hit, doubled for a head hit
    bool isReloading = false;  // from the start of a reload until the reload panel closes

    static void Reflect(TypeBuilder& t);

    // The gun that fires now: the rescue's while a rescue is open, else the street's; null without either.
    static Gun* InUse();

    // Loads the gun in use: catalogue values, its model, a full magazine and the meter.
    void SetGunType();
    // One street shot; fromCamera: the boss's finishing shot, which spends no bullet.
    void Fire(bool fromCamera);
    void FireCamera() { Fire(true); }
    // One shot in the rescue scene.
    void FireRescue();
    // Stops the model's continuous effect (the laser beam); called every step while reloading.
    void Unfire();
    // on: the gun drops to the reload pose; off: the crosshair comes back.
    void Reload(bool on);
    // Turns the aim line to a world point; called every physics step.
    void LineFace(const Vec3& point);
    // The aim line's emission from white to none over kFlashSeconds.
    void FlashMe();
    // Hides the aim point, the line and the marker; they come back after kReenableSeconds.
    void DisableTarget();
    // The same, for good: nothing brings them back but ReenableTarget.
    void DisableTargetFull();
    // Shows them again, unless the reload panel is open; the line a moment after.
    void ReenableTarget();
    void DelayedReenableLine();
    // Forgets a pending ReenableTarget and DelayedReenableLine: once the street's
    // fight is over (cleared, caught, wrecked) nothing brings the aim back.
    void CancelReenable();
    // on: the block symbol instead of the marker.
    void ToggleBlocker(bool on);
    void ToggleHands(bool on);
    void ToggleSleeves(bool on);
    // on: the gun and its line drawn close for the boss fight; off: as laid out.
    void ToggleNearGun(bool on);

private:
    bool InRescue() const;
    // The gun mount: this object's grandparent, or null.
    Object* Mount() const;
    // The laser's energy is out: the firing stops (isFiring of the street or the rescue).
    bool LaserIsEmpty();
    // One bullet spent and the meter told; the reload starts after the last.
    void SpendBullet();
    // Haptic, slide, flash and muzzle flash of every shot.
    void ShotEffects();
    // A copy of the bullet template turned to aim and pushed; still under the template's parent.
    Bullet* ShootBullet(const Vec3& aim);
    static void Push(Bullet& bullet);  // along its own forward axis
    static void Kick(Object& mount);
    // The street's own finishing shot: camera on the bullet, slow motion, the boss hit later.
    void RideFinishingBullet(Bullet& bullet);

    Vec3 defaultGunLinePos, defaultGunLineRot, defaultGunContainerPos, defaultGunContainerRot;
};

}  // namespace ravel::game
