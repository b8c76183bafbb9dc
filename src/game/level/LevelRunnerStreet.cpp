/*
 * Runs a street step by step until it is won or lost. FixedUpdate works from flags that other
 * methods set: isHitting drains deathCounter, isFiring and canTarget let the gun shoot. Kills
 * arrive at TargetDestroyed, which on the last one sets rescueState and starts a chain of delayed
 * Invokes: with a survivor to BeginRescue and the grab, without one straight to OffHand and the
 * complete screen. CatchPlayer and ExplodeCar are the losing ways; both go through StopSending,
 * whose isLost keeps later kills from clearing the street. Many delays are matched to tween
 * lengths, so the two change together.
 */
#include "game/level/LevelRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Boss.h"
#include "game/combat/BossMeter.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/SimpleLevelBar.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/EndSpeech.h"
#include "game/level/ChunkSticker.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/outcomes/RunnerHealth.h"
#include "game/safehouse/RunningMan.h"

// The running street: the runner's health, the gun's fire and aim, what the
// zombies report, and the street's end, won (the grab) or lost (caught, wrecked).

namespace ravel::game {

namespace {

// A screen counts as shown while its object is active.
bool Shown(const Component* screen) { return screen && screen->object().activeSelf(); }

}  // namespace

// ---- the running street

void LevelRunner::FixedUpdate() {
    if (isInit) return;  // a backdrop is never set up: it has no runner to hurt
    const bool survivor = HasSurvivor();
    const bool vehicleIsRunner = !survivor && !isBoss;
    // Only a vehicle without a survivor heals by itself, and not behind an end screen. With a
    // survivor aboard, lost health is not regained here.
    if (vehicleIsRunner && !Shown(CompleteScreen()) && !Shown(RetryScreen())) {
        deathCounter += 1;
        if (DamageFader* fader = Fader()) fader->SetFade();
    }
    // The cap comes before the damage, so healing cannot hide a hit at full health. A vehicle at
    // its maximum M goes to M + 1, back to M, then down 2 to M - 2; each further step of hitting
    // is +1 - 2, a net loss of 1.
    deathCounter = std::min(deathCounter, deathCounterMax);
    if (isHitting) {
        deathCounter -= 1;
        if (vehicleIsRunner) deathCounter -= 1;
        if (survivor) runningMan->SetHealth();
    }

    // A countdown in fixed steps, not seconds. The gun's own fireRate is taken off kFireRhythm, so
    // a higher one means a shorter wait: a difference of 5 gives one shot every five steps, a
    // difference of 1 or less a shot every step.
    fireRate = std::max(fireRate - 1, 0.0f);
    if (isFiring && canTarget && fireRate <= 0 && gun) {
        gun->Fire(false);
        fireRate = static_cast<float>(kFireRhythm) - gun->fireRate;
    }
    // The barrel stops following the target during a reload, and Unfire is repeated on each step
    // until the reload is over.
    if (gun && gun->isReloading) gun->Unfire();
    else FaceTarget();
}

// Refused once the street is cleared, so a finger still on the screen cannot start the gun during
// the rescue. StopFiring has no such test and can be called at any time.
void LevelRunner::Firing() {
    if (rescueState != 0) return;
    isFiring = true;
}

void LevelRunner::StopFiring() {
    isFiring = false;
    if (gun) gun->Unfire();
}

// Goes straight to the gun: the countdown in fireRate is neither tested nor restarted, so a held
// burst keeps its own rhythm.
void LevelRunner::WasTapped() {
    if (gun) gun->Fire(false);
}

void LevelRunner::Down() { WasTapped(); }

// Leaves isFiring alone. A burst held while the aim is off pauses in FixedUpdate and goes on when
// the aim returns.
void LevelRunner::ToggleTarget(bool canTarget_) {
    canTarget = canTarget_;
    Show(target, canTarget);
    if (gun) Show(gun->gunTarget, canTarget);
}

void LevelRunner::FaceTarget() {
    if (gunRotator && target) gunRotator->transform().LookAt(target->transform().position());
}

void LevelRunner::ResetTarget() {
    if (TouchDragger* dragger = Dragger()) dragger->ResetTarget();
}

void LevelRunner::ThrowGrenade() {
    if (gun) gun->DisableTarget();
    if (grenadeExplode) grenadeExplode->Throw();
    Show(BombButton(), false);
}

// ---- what the zombies report

void LevelRunner::TargetDestroyed() {
    // FixedUpdate drains deathCounter for as long as this is set, so every reported kill
    // interrupts the damage.
    isHitting = false;
    // From here on kills no longer count: not for aliveZombies, the saved total or the level bar.
    if (rescueState == 1) return;
    aliveZombies -= 1;
    gv::CountUp(pd::saveData().killedCount);
    if (SimpleLevelBar* bar = LevelBar()) {
        bar->current += 1;
        bar->SetBar();
    }
    // With a zombie car on the street the kill is handed on to it, and the clear below is not
    // reached from here.
    if (zombieCar) {
        zombieCar->ZombieKilled();
        return;
    }
    if (!isBoss && pd::saveData().hiddenLevelID >= 1 && grenadeExplode) grenadeExplode->FillBomb();
    // A street already lost stays lost and sends nothing more; a kill from the
    // clear's own sweep (or the uncounted exploding zombie's) does not clear it again.
    if (isLost || isCleared) return;
    // The order of the tests matters: SendExtras is called only when no zombie is left on a street
    // without a boss, and the clear goes on only if it returns true.
    if (aliveZombies > 0 || isBoss || !SendExtras()) return;
    // Set before the sweep, whose explosions can lead back into this method. As rescueState is
    // still 0 then, those kills are counted but turn back at the isCleared test instead of
    // starting a second clear.
    isCleared = true;

    VerifyZombiesDead();
    deathCounter = deathCounterMax;
    if (DamageFader* fader = Fader()) fader->Close();
    if (grenadeExplode) grenadeExplode->EndTutorial();
    rescueState = 1;

    if (BulletMeter* meter = Bullets()) meter->object().SetActive(false);
    if (Reloader* reloader = ReloadPanel()) reloader->Close();
    Show(BombButton(), false);
    if (grenadeExplode) Show(grenadeExplode->bomb, false);

    CancelInvoke(&LevelRunner::MoveManLeft);
    CancelInvoke(&LevelRunner::MoveManRight);
    if (gun) {
        gun->Unfire();
        gun->CancelReenable();  // a reload's or a throw's: the aim stays away through the grab
    }
    HideAim();

    if (HasSurvivor()) {
        MoveManLeft();
        runningMan->RotateHead();
        Invoke(&LevelRunner::BeginRescue, 1.5f);
        if (runningMan->health) runningMan->health->object().SetActive(false);
    } else {
        // Without a survivor there is no grab: the camera swing and OffHand, which opens the
        // complete screen, come at the same moment.
        Invoke(&LevelRunner::LevelCompleteCameraMove, 1.5f);
        Invoke(&LevelRunner::OffHand, 1.5f);
    }

    // Cancelled a second time because MoveManLeft has run since the first; no move to the right is
    // left pending when the grab begins.
    CancelInvoke(&LevelRunner::MoveManRight);
    if (TouchDragger* dragger = Dragger()) dragger->object().SetActive(false);
    isFiring = false;
    if (gun) {
        gun->Unfire();
        Show(gun->gunLine, false);
    }
    if (MoneyUI* money = Money()) money->object().SetActive(false);
}

void LevelRunner::VerifyZombiesDead() {
    // Deaths may append (a splitter's halves): walk the zombies there were.
    const size_t count = zombies.size();
    // Walks by index, since an append may reallocate the vector and would invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Zombie* z = zombies[i].get();
        if (!z || z->isDestroyed) continue;
        if (ChunkSticker* s = z->sticker()) s->chunked = false;
        z->ExplodeMe();
    }
}

// isDestroyed must be set before TargetDestroyed is called: the last kill starts the clear, which
// walks the same list and would otherwise explode this zombie again. The fixed return of 1 lets
// the callers add up their kills; they refresh the coin display once, after their loop.
int LevelRunner::KillAtOnce(Zombie& z) {
    gv::AddGold(1);
    z.isDestroyed = true;
    Destroy(&z.object());
    TargetDestroyed();
    return 1;
}

int LevelRunner::GrenadeExploded() {
    Log::Info("************** GRENADE EXPLODE: " + std::to_string(aliveZombies) + " " + std::to_string(zombies.size()));
    int killed = 0;
    const size_t count = zombies.size();
    for (size_t i = 0; i < count; ++i) {
        Log::Info("CHECK ZOMB: " + std::to_string(i));
        Zombie* z = zombies[i].get();
        // Zombies at or behind kGrenadeReachX are spared. Killed ones keep their entry in the
        // list, so the indices stay valid during the loop.
        if (!z || z->isDestroyed || z->transform().localPosition().x <= kGrenadeReachX) continue;
        Log::Info("ZOMB KILL: ");
        killed += KillAtOnce(*z);
    }
    Util::Vibrate(HapticType::HeavyImpact);
    if (gv::core) gv::core->UpdateCoins();
    return killed;
}

// Kills around one zombie, measured along x only and with open ends: at x = 10 those between -5
// and 25 die, while one at exactly 25 lives. Other bombs are skipped, so one blast does not set
// off the next. The centre is read before the loop, as zombies are destroyed during it.
int LevelRunner::GrenadeExplodedZomb(Zombie& trans) {
    const float x = trans.transform().localPosition().x;
    Log::Info("ZOMBIES COUNT: " + std::to_string(zombies.size()));
    int killed = 0;
    const size_t count = zombies.size();
    for (size_t i = 0; i < count; ++i) {
        Zombie* z = zombies[i].get();
        if (!z || z->myType.isBomb || z->isDestroyed) continue;
        const float zx = z->transform().localPosition().x;
        Log::Info("CHECK RANGE: " + std::to_string(zx) + " " + std::to_string(x - 15) + " " + std::to_string(x + 15));
        if (zx <= x - 15 || zx >= x + 15) continue;
        killed += KillAtOnce(*z);
    }
    Util::Vibrate(HapticType::HeavyImpact);
    if (gv::core) gv::core->UpdateCoins();
    return killed;
}

// Puts two copies in the zombie's place, each at half its size and half its health rounded down,
// so 5 becomes 2 and 2. They part by 1 to either side within the road's edges: from z = 3 one goes
// to 2 and the other, bound for 4, stops at 3.39.
void LevelRunner::SplitZombie(Zombie& zomb) {
    for (const float side : {-1.0f, 1.0f}) {
        Zombie* half = Instantiate(zomb, zomb.object().parent());
        if (!half) continue;
        half->transform().SetLocalScale(Util::vect(zomb.savedScale));  // not caught mid-flash
        half->SetScaler(zomb.geom ? zomb.geom->transform().localScale().x * 0.5f : 0.5f);
        const Vec3 p = half->transform().localPosition();
        Tweens::MoveLocalX(half->object(), p.x - Random::Range(0.0f, 3.0f), 0.2f).SetEase(Ease::OutQuad);
        Tweens::MoveLocalZ(half->object(), std::clamp(p.z + side, -3.39f, 3.39f), 0.2f).SetEase(Ease::OutQuad);
        half->healthMax = static_cast<int>(std::floor(zomb.healthMax * 0.5f));
        half->myType = zomb.myType;
        half->ResetSplit();
        zombies.emplace_back(half);
        // Each half counts as alive, so the street cannot clear before both are dead.
        aliveZombies += 1;
        // Lowered last, after ResetSplit, so that the reset cannot undo it.
        half->splitCount -= 1;
    }
}

void LevelRunner::StopSending() {
    isLost = true;
    if (grenadeExplode) grenadeExplode->EndTutorial();  // the hint's slow motion ends with the fight
    // Every delayed call that sends zombies belongs in this list; one left out would still go off
    // after the street is lost.
    for (void (LevelRunner::*sender)() :
         {&LevelRunner::SendMoreMain, &LevelRunner::SendMoreZombie, &LevelRunner::SendWaveZombie,
          &LevelRunner::SendWindowZombie, &LevelRunner::SendHanger})
        CancelInvoke(sender);
}

// Losing by being caught: sending stops, the man dies and the zombies are told, then DelayedEnd
// clears up after 1.5 seconds. The guard keeps further reports from scheduling that end again.
void LevelRunner::CatchPlayer() {
    if (caughtPlayer) return;
    caughtPlayer = true;
    StopSending();
    CancelInvoke(&LevelRunner::MoveManLeft);
    CancelInvoke(&LevelRunner::MoveManRight);
    if (runningMan) {
        // A sideways move still under way would otherwise go on sliding him while he dies.
        Tweens::Cancel(runningMan->object());
        runningMan->Die();
    }
    for (const Ref<Zombie>& z : zombies) {
        if (!z) continue;
        if (ChunkSticker* s = z->sticker()) s->SetEnabled(true);
        z->CaughtPlayer();
    }
    if (zombieCar) zombieCar->CaughtPlayer();
    if (gun) gun->CancelReenable();
    Invoke(&LevelRunner::DelayedEnd, 1.5f);
}

void LevelRunner::DelayedEnd() {
    ClearZombies();
    if (runningMan) Destroy(&runningMan->object());
    if (Retry* retry = RetryScreen()) retry->Open();
}

void LevelRunner::ExplodeCar() {
    // Several zombies, or steps of one frame, may report it; and a street that
    // is lost (or was skipped since) is not lost again.
    if (carDestroyed || isLost) return;
    carDestroyed = true;
    gv::PlaySFX(Sfx::Explosion);
    StopSending();
    if (explodeCar) explodeCar->Play();
    // Refilled here because ResetCar does not touch the counter.
    deathCounter = deathCounterMax;
    if (DamageFader* fader = Fader()) fader->Close();
    if (zombieBoss) {
        // Nothing of the boss runs on behind the retry screen: no throw, no
        // camera swing, no thrown zombie left in the air.
        zombieBoss->StopAll();
        zombieBoss->object().SetActive(false);
    }
    if (MainUI* ui = gv::core ? gv::core->mainUI.get() : nullptr; ui && ui->bossMeter)
        ui->bossMeter->object().SetActive(false);
    isFiring = false;  // the hidden field never hears the finger's lift
    Util::Vibrate(HapticType::HeavyImpact);
    if (tractor) tractor->StopMoving();
    if (grenadeExplode) Show(grenadeExplode->bomb, false);
    if (Runner_SceneManager* scenery = Scenery()) scenery->TweenSpeed(0, 0.5f);
    ClearZombies();
    if (zombieCar) zombieCar->CaughtPlayer();  // the truck stops where it is, and goes with the street
    ToggleCrowd(false);

    if (tractor) {
        Object& car = tractor->object();
        // The pose on the road is stored before the tweens change it; ResetCar puts the vehicle
        // back from these two values.
        roadRotation_ = car.transform().localEulerAngles();
        roadY_ = car.transform().localPosition().y;
        // Over on its back: half a turn about the axis across the road.
        Tweens::RotateLocal(car, roadRotation_ + Vec3{178.943f, -0.33f, -1.5f}, 0.6f);
        // Up for 0.3 seconds, then down for 0.3, so the vehicle lands just as the 0.6 second roll
        // ends. The delay keeps the two moves from pulling at the same height together.
        Tweens::MoveLocalY(car, roadY_ + 18.319f, 0.3f).SetEase(Ease::OutQuad);
        Tweens::MoveLocalY(car, roadY_ + 5.409f, 0.3f).SetEase(Ease::InQuad).SetDelay(0.3f);
    }
    if (gun) gun->CancelReenable();
    Show(gunRotator, false);
    Show(mainChar0, false);
    MoveCamera({-9.17f, 13.67f, -17.55f}, {-2.502f, 117.797f, 40.615f}, 0.4f, true);

    if (BulletMeter* meter = Bullets()) meter->object().SetActive(false);
    if (TouchDragger* dragger = Dragger()) dragger->object().SetActive(false);
    if (Retry* retry = RetryScreen()) retry->Invoke(&Retry::Open, 1.5f);
    if (runningMan) Destroy(&runningMan->object());
}

// Needs an earlier ExplodeCar, which stores the pose used here. The tweens are cancelled first,
// since a running one would overwrite the restored pose.
void LevelRunner::ResetCar() {
    carDestroyed = false;
    if (tractor) {
        Tweens::Cancel(tractor->object());
        Transform& t = tractor->transform();
        t.SetLocalEulerAngles(roadRotation_);
        Vec3 p = t.localPosition();
        p.y = roadY_;
        t.SetLocalPosition(p);
    }
    Show(gunRotator, true);
    if (tractor) tractor->StartMoving();
}

// Removes zombies without reporting them: no gold, no kill counted, and aliveZombies stays as it
// is. isDestroyed is set so that code still holding a pointer this frame can tell.
void LevelRunner::ClearZombies() {
    for (const Ref<Zombie>& z : zombies) {
        if (!z) continue;
        z->isDestroyed = true;
        Destroy(&z->object());
    }
    zombies.clear();
}

// ---- the end of a won street

void LevelRunner::BeginRescue() {
    if (SimpleLevelBar* bar = LevelBar()) bar->object().SetActive(false);
    if (BulletMeter* meter = Bullets()) {
        meter->object().SetActive(false);
        meter->CancelReload();
    }
    if (Reloader* reloader = ReloadPanel()) reloader->Close();
    HideAim();
    Show(hand, true);
    MoveCamera({0.57f, 0.36f, -4.27f}, {3.621f, 79.708f, 19.178f}, 0.5f, false, Ease::InOutQuad);
    // The gun stays on its mount, out of the hand's way in this vehicle. The
    // hand reaches out from behind to where the template holds it.
    if (hand) {
        const Vec3 reach = hand->transform().localPosition();
        hand->transform().SetLocalPosition(reach + kHandReach);
        Tweens::MoveLocal(*hand, reach, 0.5f).SetEase(Ease::InOutQuad);
    }
    if (EndSpeech* plea = Plea()) plea->Invoke(&EndSpeech::Open, 0.4f);
    // Opens at 1 second, after the camera and the hand have both arrived at 0.5.
    if (GrabMeter* meter = Grab()) meter->Invoke(&GrabMeter::Open, 1);
}

void LevelRunner::JumpMan() {
    if (Runner_SceneManager* scenery = Scenery()) scenery->TweenSpeed(20, 0.3f);
    if (EndSpeech* plea = Plea()) plea->Close();
    HideAim();
    if (runningMan) {
        Object& man = runningMan->object();
        if (auto* animator = man.GetComponentInChildren<Animator>()) animator->Play("Jump");
        // Into the seat, where the seated copy then shows.
        const Object* parent = man.parent();
        // MoveLocal works in the parent's space, so the seat's world position is converted first:
        // under an unrotated, unscaled parent at x = 10, a seat at x = 4 becomes -6. Without a
        // seat or a parent he jumps on the spot.
        const Vec3 seat = sittingManRef && parent
                              ? parent->transform().InverseTransformPoint(sittingManRef->transform().position())
                              : man.transform().localPosition();
        Tweens::MoveLocal(man, seat, 0.5f);
        Tweens::RotateLocal(man, {-3.999f, 90.231f, 2.096f}, 0.5f);
    }
    Invoke(&LevelRunner::LevelCompleteCameraMove, 0.4f);
    // Timed to the 0.5 second jump: OffHand hides the man as he reaches the seat and shows the
    // seated one. A shorter delay would make him vanish in mid-air.
    Invoke(&LevelRunner::OffHand, 0.5f);
}

void LevelRunner::LevelCompleteCameraMove() {
    MoveCamera({-20.6f, 2.1f, -8.7f}, {3.048f, 172.601f, 14.546f}, 0.4f, false);
}

// The last step of a won street, with or without a survivor: hides the hand, sets the gun's mount
// to a fixed pose and opens the complete screen.
void LevelRunner::OffHand() {
    if (Runner_SceneManager* scenery = Scenery()) scenery->ClearSides();
    if (HasSurvivor()) {
        runningMan->object().SetActive(false);
        if (sittingMan) {
            sittingMan->object().SetActive(true);
            sittingMan->Sit();
        }
    }
    Show(hand, false);
    if (gunRotator) {
        gunRotator->transform().SetLocalPosition({-0.04f, 1.03f, -0.97f});
        gunRotator->transform().SetLocalEulerAngles({0, 178.241f, 0});
    }
    if (gun) Show(gun->gunLine, false);
    if (LevelComplete* complete = CompleteScreen()) complete->Open();
}

// The man falls but is not destroyed, because the second chance opened 1.5 seconds later may still
// need him: EndGrabYesReward stands him up again, EndGrabNoReward removes him.
void LevelRunner::FailCatch() {
    if (runningMan) runningMan->Fall();
    HideAim();
    Invoke(&LevelRunner::DelayedEndCatch, 1.5f);
    if (EndSpeech* plea = Plea()) plea->Close();
    Show(hand, false);
}

void LevelRunner::DelayedEndCatch() {
    if (RetryReward* secondChance = SecondChance()) secondChance->Open();
}

void LevelRunner::EndGrabYesReward() {
    if (Runner_SceneManager* scenery = Scenery()) scenery->TweenSpeed(0, 1);
    if (runningMan) {
        if (runningMan->sticker) runningMan->sticker->SetEnabled(false);
        // From here his local position is relative to this object, which the x of the next move
        // and the seat conversion in JumpMan both go by.
        runningMan->object().SetParent(&object());
        runningMan->StandUp();
        Tweens::MoveLocalX(runningMan->object(), -4.75f, 2);
    }
    // Matches the 2 second walk, so he jumps once he is beside the vehicle. The scenery has come
    // to rest by then, after 1 second, and JumpMan speeds it up again.
    Invoke(&LevelRunner::JumpMan, 2);
}

// Ends the grab without the jump. isRetry decides about the seated man: true shows him in his
// seat, false removes him for good.
void LevelRunner::EndGrabNoReward(bool isRetry) {
    if (runningMan) Destroy(&runningMan->object());
    if (sittingMan) {
        if (!isRetry) {
            Destroy(&sittingMan->object());
        } else {
            sittingMan->object().SetActive(true);
            sittingMan->Sit();
        }
    }
    gv::runnerLoadPath = "";
    if (Home* home = HomeScreen()) home->savedMoneyAmount = 0;
    // A boss street ends through EndTreasure with its counter back at 0; the return keeps the
    // complete screen from being scheduled as well.
    if (isBoss) {
        pd::saveData().bossCounter = 0;
        EndTreasure();
        return;
    }
    Invoke(&LevelRunner::LevelCompleteCameraMove, 0);
    Invoke(&LevelRunner::OffHand, 0.1f);
}

}  // namespace ravel::game
