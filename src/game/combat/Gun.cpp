/*
 * Loads the gun's figures and model, then turns each shot into effects, a flying copy of the
 * bullet template and a kick of the mount. Fire serves the street and the boss's finishing shot,
 * FireRescue the rescue scene, and both are built from the same private steps. The magazine count
 * is kept in gv, not in the gun; SetGunType fills it and also records the layout that
 * ToggleNearGun goes back to, so it has to run before either is used. The aim line and marker come
 * back through delayed calls, which have to be cancelled when they should stay hidden.
 */
#include "game/combat/Gun.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Boss.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/GunBase.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/effects/TutorialManager.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunList.h"
#include "game/outcomes/Rescue.h"

namespace ravel::game {

namespace {

// These four look their object up again on each call, so an opened or closed rescue counts at
// once. Without a Core they give null, which callers have to test.
Rescue* OpenRescue() { return gv::core ? gv::core->rescue.get() : nullptr; }
TouchDragger* Crosshair() { return gv::core ? gv::core->touchDragger.get() : nullptr; }
BulletMeter* Meter() { return gv::core ? gv::core->mainUI->bullets.get() : nullptr; }
Reloader* Panel() { return gv::core ? gv::core->mainUI->reloader.get() : nullptr; }

// An open rescue takes the flag alone; the street's own flag then stays as it was.
void SetFiring(bool on) {
    if (Rescue* rescue = OpenRescue()) rescue->isFiring = on;
    else if (LevelRunner* street = LevelRunner::Current()) street->isFiring = on;
}

}  // namespace

// The two methods registered here are the ones this class schedules on itself with Invoke. The
// fire rate and power are not listed, since SetGunType fills them from the catalogue.
void Gun::Reflect(TypeBuilder& t) {
    t.Reference("bulletRef", &Gun::bulletRef)
        .Reference("gunLine", &Gun::gunLine)
        .Reference("gunTarget", &Gun::gunTarget)
        .Reference("lineLooker", &Gun::lineLooker)
        .Reference("blockSymbol", &Gun::blockSymbol)
        .Reference("gunContainer", &Gun::gunContainer)
        .Reference("activeGun", &Gun::activeGun)
        .Reference("leftSleeve", &Gun::leftSleeve)
        .Reference("rightSleeve", &Gun::rightSleeve)
        .Reference("handLeft", &Gun::handLeft)
        .Reference("handRight", &Gun::handRight)
        .Reference("camBullet", &Gun::camBullet)
        .Method("ReenableTarget", &Gun::ReenableTarget)
        .Method("DelayedReenableLine", &Gun::DelayedReenableLine);
}

// An open rescue decides the answer even when its gun is null: there is no falling back to the
// street's gun.
Gun* Gun::InUse() {
    if (Rescue* rescue = OpenRescue()) return rescue->gun.get();
    LevelRunner* street = LevelRunner::Current();
    return street ? street->gun.get() : nullptr;
}

bool Gun::InRescue() const { return OpenRescue() != nullptr; }

Object* Gun::Mount() const { return object().parent() ? object().parent()->parent() : nullptr; }

// ---- loading

void Gun::SetGunType() {
    // Whatever pose is found here becomes the one ToggleNearGun(false) restores, so this has to
    // run while the gun and line stand as laid out, not in the near pose.
    if (gunLine) {
        defaultGunLinePos = gunLine->transform().localPosition();
        defaultGunLineRot = gunLine->transform().localEulerAngles();
    }
    if (gunContainer) {
        defaultGunContainerPos = gunContainer->transform().localPosition();
        defaultGunContainerRot = gunContainer->transform().localEulerAngles();
    }
    const int id = GunList::Valid(gv::GetGunID());  // a gun outside the catalogue is the pistol
    const GunListEntry& entry = GunList::Get(id);
    gv::bulletMax = entry.ammo;
    fireRate = entry.fireRate;
    power = entry.power;
    if (gunContainer) {
        gunContainer->SetGun(id);
        activeGun = gunContainer->GetGun();
    }
    gv::bulletCount = gv::bulletMax;
    if (BulletMeter* meter = Meter()) {
        meter->MakeBullets(gv::bulletMax, id == GunList::kLaser);
        meter->SetCount(gv::bulletMax);
    }
}

// ---- shots

bool Gun::LaserIsEmpty() {
    BulletMeter* meter = Meter();
    if (gv::GetGunID() != GunList::kLaser || !meter || !meter->laserMeterFill) return false;
    // The meter's fill image is the only record of the laser's energy read here, and it must be
    // exactly 0 to count as empty. Without a meter or fill image the laser passes as charged.
    if (meter->laserMeterFill->fillAmount != 0) return false;
    SetFiring(false);
    if (activeGun) activeGun->UnfireMe();
    return true;
}

void Gun::SpendBullet() {
    --gv::bulletCount;
    if (BulletMeter* meter = Meter()) meter->SetCount(gv::bulletCount);
    // Both callers refuse to shoot at 0, so the count does not drop below it here. The last bullet
    // takes it from 1 to 0, which stops the beam and opens the panel, but the caller still carries
    // on and lets that shot fly.
    if (gv::bulletCount > 0) return;
    if (activeGun) activeGun->UnfireMe();
    if (Reloader* panel = Panel()) panel->Open();
}

void Gun::ShotEffects() {
    gv::PlaySFX(Sfx::Shot);
    Util::Vibrate(HapticType::MediumImpact);
    if (activeGun) activeGun->PlayGunAnim();
    FlashMe();
    TouchDragger* crosshair = Crosshair();
    // With the crosshair hidden a shot keeps its sound, slide and line flash but skips the model's
    // own fire effect.
    if (activeGun && crosshair && crosshair->object().activeInHierarchy()) activeGun->FireMe();
}

Bullet* Gun::ShootBullet(const Vec3& aim) {
    if (!bulletRef) return nullptr;
    const Transform& from = bulletRef->transform();
    // The copy shares the template's parent, which is what makes the copied local position and
    // angles mean the same place.
    Bullet* bullet = Instantiate(*bulletRef, bulletRef->object().parent());
    Transform& t = bullet->transform();
    t.SetLocalEulerAngles(from.localEulerAngles());
    t.SetLocalScale(from.localScale() * 2);
    t.SetLocalPosition(from.localPosition());
    bullet->object().SetActive(true);
    // Comes after the position is set, because the turn is worked out from where the bullet
    // stands.
    t.LookAt(aim);
    return bullet;
}

// The force follows the bullet's own axes, so the bullet must already have been turned by
// ShootBullet.
void Gun::Push(Bullet& bullet) {
    if (auto* body = bullet.object().GetComponent<Rigidbody>()) body->AddRelativeForce({0, 0, kBulletForce});
}

void Gun::Kick(Object& mount) {
    // Out, then back once it is out: started together they would meet halfway.
    Tweens::Scale(mount, Vec3::One() * kKickScale, kKickOutSeconds);
    // The delay equals the length of the way out: the mount is at 1.2 after 0.05 s and back at 1
    // after 0.15 s.
    Tweens::Scale(mount, Vec3::One(), kKickBackSeconds).SetEase(Ease::OutQuad).SetDelay(kKickOutSeconds);
}

void Gun::Fire(bool fromCamera) {
    // Tested before the two kinds of shot part, so an empty laser holds back the finishing shot as
    // well.
    if (LaserIsEmpty()) return;
    LevelRunner* street = LevelRunner::Current();
    Boss* boss = street ? street->zombieBoss.get() : nullptr;
    TouchDragger* crosshair = Crosshair();
    Vec3 aim;
    if (fromCamera) {
        if (street) street->ToggleCrowd(false);
        if (crosshair) crosshair->ResetTargetBoss();
        if (street) street->FaceTarget();
        if (Runner_SceneManager* scenery = Runner_SceneManager::get.get()) scenery->TweenZero(0.5f);
        if (boss) boss->Invoke(&Boss::ShowGoogly, 0.3f);
        // The bullet flies at the boss's head, with the camera behind it.
        aim = boss ? boss->AimPoint() : Vec3{};
    } else {
        if (boss && boss->isDestroyed) return;
        if (gv::bulletCount <= 0) return;
        // Reached only once the shot is certain to go, so a press with no bullets leaves the
        // tutorial open.
        if (gv::core) gv::core->tutorialManager->CloseTutorial();
        SpendBullet();
        // Cast once per shot, after the bullet is paid for. Without a crosshair the aim keeps its
        // default value.
        if (crosshair) aim = crosshair->RayCheck();
    }
    ShotEffects();
    Log::Info("GUN FIRED!");
    Bullet* bullet = ShootBullet(aim);
    if (!bullet) return;
    if (fromCamera) {
        // The finishing bullet needs its box to touch the boss; ordinary bullets keep the box as
        // the template has it.
        if (auto* box = bullet->object().GetComponent<BoxCollider>()) box->SetEnabled(true);
        camBullet = bullet;
    }
    auto* body = bullet->object().GetComponent<Rigidbody>();
    if (fromCamera && boss && body) {
        // Straight at the boss's head, there in kFinishingFlightSeconds whatever the slow motion.
        body->velocity = (aim - bullet->transform().position()) * (1 / kFinishingFlightSeconds);
    } else {
        Push(*bullet);
    }
    // Keeps its world pose while leaving the gun's hierarchy, before the kick, so that the gun's
    // later movements no longer carry the bullet.
    if (street) bullet->object().SetParent(&street->object(), true);
    if (Object* mount = Mount()) Kick(*mount);
    if (street && street->target) {
        Object& target = *street->target;
        // Quick shots would otherwise pulse on top of each other; each one starts again from full
        // size.
        Tweens::Cancel(target);
        target.transform().SetLocalScale(Vec3::One());
        Tweens::Scale(target, Vec3::One() * kTargetPulseScale, kTargetPulseSeconds).SetEase(Ease::OutQuad);
    }
    // The finishing bullet gets no timed removal here, because the camera rig becomes its child.
    if (fromCamera) RideFinishingBullet(*bullet);
    else bullet->BeginDelayedDestroy();
}

void Gun::RideFinishingBullet(Bullet& bullet) {
    if (gv::core) {
        Object& rig = *gv::core->cameraMover;
        // A camera move still running would go on writing the rig's pose and pull it off its place
        // on the bullet.
        Tweens::Cancel(rig);
        rig.SetParent(&bullet.object(), false);
        rig.transform().SetLocalPosition(kBulletCameraPosition);
        rig.transform().SetLocalEulerAngles(kBulletCameraRotation);
    }
    Time::timeScale = kFinishingTimeScale;
    // At a scale of 0.25 the step becomes 0.005 s, so the slowed flight stays smooth. The one game
    // second before the boss is hit anyway lasts about four real ones.
    Time::fixedDeltaTime = Time::timeScale * 0.02f;
    Log::Info("TIME SCALE IS: " + std::to_string(Time::timeScale));
    bullet.cameraBullet = true;
    // The street hits the boss with this bullet if it has not touched it by then.
    if (LevelRunner* street = LevelRunner::Current())
        street->Invoke(&LevelRunner::DelayedBossDestroy, kBossDestroyDelay);
}

// Follows the street shot's order without its boss, tutorial and aim point parts. The bullet ends
// up under the rescue object instead of the street.
void Gun::FireRescue() {
    if (LaserIsEmpty()) return;
    if (gv::bulletCount <= 0) return;
    SpendBullet();
    TouchDragger* crosshair = Crosshair();
    const Vec3 aim = crosshair ? crosshair->RayCheck() : Vec3{};
    ShotEffects();
    Bullet* bullet = ShootBullet(aim);
    if (!bullet) return;
    Push(*bullet);
    if (Rescue* rescue = OpenRescue()) bullet->object().SetParent(&rescue->object(), true);
    if (Object* mount = Mount()) Kick(*mount);
    bullet->BeginDelayedDestroy();
}

void Gun::Unfire() {
    if (activeGun) activeGun->UnfireMe();
}

// ---- reload pose

void Gun::Reload(bool on) {
    Log::Info(std::string("RELOAD-- ") + (on ? "True" : "False"));
    isReloading = on;
    if (on) {
        if (activeGun) activeGun->UnfireMe();
        Log::Info("SHOULD BE TWEENING!");
        if (Object* mount = Mount()) {
            Tweens::Cancel(*mount);
            Tweens::RotateLocal(*mount, InRescue() ? kRescueReloadPose : kStreetReloadPose, kReloadPoseSeconds)
                .SetDelay(kReloadPoseDelay)
                .SetEase(Ease::InOutQuad);
        }
        // Only the way down is tweened here; switching the reload off does not turn the mount
        // back.
        return;
    }
    if (!InRescue()) {
        LevelRunner* street = LevelRunner::Current();
        // A reload can end after the street has moved on to a rescue or the boss is destroyed, and
        // the crosshair must then stay hidden. With a rescue open neither test applies.
        if (street && street->rescueState != 0) return;
        if (street && street->zombieBoss && street->zombieBoss->isDestroyed) return;
    }
    if (TouchDragger* crosshair = Crosshair()) crosshair->object().SetActive(true);
}

// ---- the aim line and its marker

void Gun::LineFace(const Vec3& point) {
    if (lineLooker) lineLooker->transform().LookAt(point);
}

void Gun::FlashMe() {
    if (!gunLine) return;
    // A shot within 0.2 s of the last one drops the running fade and starts again from full white.
    Tweens::Cancel(*gunLine);
    auto* line = gunLine->GetComponent<MeshRenderer>();
    if (!line || !line->material()) return;
    line->material()->emissionColor = Color::White() * 0;
    Tweens::Value(*gunLine, 1, 0, kFlashSeconds, [line](float v) {
        // The material is fetched again at each update instead of being held, and a missing one is
        // passed over.
        if (Material* m = line->material()) m->emissionColor = Color::White() * v;
    });
}

void Gun::DisableTarget() {
    if (!InRescue())
        if (LevelRunner* street = LevelRunner::Current()) Util::Show(street->target, false);
    Util::Show(gunLine, false);
    Util::Show(gunTarget, false);
    Invoke(&Gun::ReenableTarget, kReenableSeconds);
}

void Gun::DisableTargetFull() {
    CancelInvoke(&Gun::ReenableTarget);
    DisableTarget();
    // DisableTarget has just scheduled a fresh ReenableTarget, and dropping that one is what makes
    // the hiding last.
    CancelInvoke(&Gun::ReenableTarget);
}

void Gun::ReenableTarget() {
    // Gives up without scheduling another try, so with the panel open the aim waits for a later
    // call.
    if (Reloader* panel = Panel(); panel && panel->object().activeSelf()) return;
    if (!InRescue())
        if (LevelRunner* street = LevelRunner::Current()) Util::Show(street->target, true);
    // Counted from DisableTarget, the marker returns after 2 s and the line after 2.1 s.
    Invoke(&Gun::DelayedReenableLine, kReenableLineSeconds);
    Util::Show(gunTarget, true);
}

void Gun::DelayedReenableLine() { Util::Show(gunLine, true); }

// Both have to go: once ReenableTarget has run, the line's own call may still be pending and would
// show it alone.
void Gun::CancelReenable() {
    CancelInvoke(&Gun::ReenableTarget);
    CancelInvoke(&Gun::DelayedReenableLine);
}

void Gun::ToggleBlocker(bool on) {
    Util::Show(blockSymbol, on);
    Util::Show(gunTarget, !on);
}

void Gun::ToggleHands(bool on) {
    Util::Show(handLeft, on);
    Util::Show(handRight, on);
}

void Gun::ToggleSleeves(bool on) {
    Util::Show(leftSleeve, on);
    Util::Show(rightSleeve, on);
}

void Gun::ToggleNearGun(bool on) {
    Transform* container = gunContainer ? &gunContainer->transform() : nullptr;
    Transform* line = gunLine ? &gunLine->transform() : nullptr;
    // Both poses are written as absolute values, so repeated calls do not add up. The way back
    // depends on SetGunType having saved the layout.
    if (container) container->SetLocalPosition(on ? kNearContainerPosition : defaultGunContainerPos);
    if (container) container->SetLocalEulerAngles(on ? kNearContainerRotation : defaultGunContainerRot);
    if (line) line->SetLocalPosition(on ? kNearLinePosition : defaultGunLinePos);
    if (line) line->SetLocalEulerAngles(on ? kNearLineRotation : defaultGunLineRot);
}

}  // namespace ravel::game
