/*
 * Drives the zombie truck from setup to wreck. InitMe readies the riders and the king and starts
 * the trailer swaying, then each physics step moves the truck on until it rams the vehicle. Rider
 * kills, trailer hits and the king's death meet in ExplodeCar, which throws everyone off and
 * reports to the street. The isDestroyed flag is shared by all endings: it stops the movement and
 * lets the wreck play once at most.
 */
#include "game/level/ZombieCar.h"

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/gv.h"
#include "game/level/ChunkSticker.h"
#include "game/level/LevelRunner.h"
#include "game/level/WhiteFlash.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieTypes.h"

namespace ravel::game {

namespace {

constexpr int kMiniKind = 7;
constexpr int kKingKind = 8;

// Where each rider lands when the truck is wrecked (truck-local), and its turn about y.
struct Landing {
    Vec3 position;
    float rotationY;
};
// Matched to carZombies by index, so reordering either list changes who lands where.
constexpr Landing kLandings[] = {
    {{-3.878295f, -0.783f, -2.312354f}, 213.474f},
    {{-0.19f, -0.66f, -4.53f}, 169.562f},
    {{-3.23f, -0.76f, -4.89f}, 300.946f},
    {{-2.22f, -0.81f, -2.8f}, 232.833f},
    {{-1.250226f, -0.7599999f, -5.621408f}, 213.474f},
    {{-2.3f, -0.7400001f, -4.35f}, 200.872f},
};

void PlayDead(Zombie& z) {
    if (Animator* a = z.animator()) {
        a->SetEnabled(true);
        a->Play("Dead", true);
    }
}

}  // namespace

void ZombieCar::Reflect(TypeBuilder& t) {
    t.References("carZombies", &ZombieCar::carZombies)
        .Reference("zombieKing", &ZombieCar::zombieKing)
        .Reference("exploder", &ZombieCar::exploder)
        .Reference("trailer", &ZombieCar::trailer)
        .Reference("trailerSub", &ZombieCar::trailerSub);
    t.Method("WobbleCar", &ZombieCar::WobbleCar).Method("FinishDestroy", &ZombieCar::FinishDestroy);
}

// Riders are added to the street's alive count here; the king is not.
void ZombieCar::InitMe() {
    LevelRunner* street = LevelRunner::Current();
    for (const Ref<Zombie>& rider : carZombies) {
        if (!rider) continue;
        rider->RandomizeAnimSpeed();
        rider->InitMe(ZombieTypes::zombies[kMiniKind]);
        if (street) street->aliveZombies += 1;
    }
    if (zombieKing) zombieKing->InitMe(ZombieTypes::zombies[kKingKind]);
    // The sway starts at one extreme: from -2 the ping-pong tween runs to 2 and back, so the
    // trailer rocks evenly about level.
    if (trailer) trailer->transform().SetLocalEulerAngles({0, 0, -2});
    WobbleCar();
}

void ZombieCar::WobbleCar() {
    if (trailer) Tweens::RotateLocal(*trailer, {0, 0, 2}, 0.3f).SetEase(Ease::InOutQuad).SetLoopPingPong();
}

// Also drops a scheduled WobbleCar, which would otherwise start the sway again.
void ZombieCar::CancelWobble() {
    if (trailer) Tweens::Cancel(*trailer);
    CancelInvoke(&ZombieCar::WobbleCar);
}

void ZombieCar::FixedUpdate() {
    if (!isDestroyed) MoveForward();
}

void ZombieCar::MoveForward() {
    Vec3 p = transform().localPosition();
    // The approach slows in bands, then lunges. From x -4.40 a step of 0.07 gives -4.33, and four
    // steps of 0.25 then reach -3.33, past kRamX.
    const float step = p.x < -16.359694f ? 0.28f : p.x < -10.359694f ? 0.14f : p.x < -4.359694f ? 0.07f : 0.25f;
    p.x += step;
    transform().SetLocalPosition(p);
    if (p.x < kRamX) return;
    // Rammed the vehicle: the vehicle is wrecked and the truck goes.
    isDestroyed = true;
    // This is the street's ExplodeCar, for the vehicle. The truck's own wreck is not played; its
    // object just goes.
    if (LevelRunner* street = LevelRunner::Current()) street->ExplodeCar();
    Destroy(&object());
}

void ZombieCar::ZombieKilled() {
    carZombieCount -= 1;
    if (carZombieCount <= 0) ExplodeCar();
}

// With carHealth at 20, the twentieth hit wrecks the truck. Hits on the wreck still flash it, but
// ExplodeCar then returns early.
void ZombieCar::HitCar() {
    carHealth -= 1;
    if (trailer)
        for (Object* part : trailer->children()) {
            std::vector<Ref<MeshRenderer>> renderers;
            for (MeshRenderer* r : part->GetComponents<MeshRenderer>()) renderers.emplace_back(r);
            if (!renderers.empty()) WhiteFlash(*part, std::move(renderers));
        }
    if (carHealth <= 0) ExplodeCar();
}

void ZombieCar::ExplodeCar() {
    if (isDestroyed) return;
    // Set before anything else, so a call that comes back here during the wreck does nothing.
    isDestroyed = true;
    gv::PlaySFX(Sfx::Explosion);
    if (zombieKing) {
        // Marked dead, so a later shot at the falling king pays nothing.
        zombieKing->isDestroyed = true;
        PlayDead(*zombieKing);
        if (Animator* a = zombieKing->animator()) a->speed = 2;
        Tweens::MoveLocal(zombieKing->object(), {-2.62f, -0.4500001f, 5.24f}, 0.3f);
        Tweens::RotateLocal(zombieKing->object(), {0, 218.046f, 0}, 0.3f);
    }
    if (exploder) exploder->Play();
    // Must come before the trailer's new tweens, because cancelling works on the whole trailer
    // object and would stop those too.
    CancelWobble();
    if (ChunkSticker* s = object().GetComponent<ChunkSticker>()) s->SetEnabled(true);
    if (trailer) {
        Tweens::MoveLocal(*trailer, {1.022144f, 0.63f, 0.40535f}, 0.4f).SetEase(Ease::OutQuad);
        Tweens::RotateLocal(*trailer, {-0.498f, -24.277f, 88.896f}, 0.4f).SetEase(Ease::OutQuad);
    }
    for (size_t i = 0; i < carZombies.size(); ++i) {
        Zombie* rider = carZombies[i];
        if (!rider) continue;
        PlayDead(*rider);
        rider->isDestroyed = true;
        // A rider beyond the six listed landings goes to the truck's origin with no turn.
        const bool listed = i < std::size(kLandings);
        const Vec3 to = listed ? kLandings[i].position : Vec3::Zero();
        const float turn = listed ? kLandings[i].rotationY : 0;
        Tweens::MoveLocal(rider->object(), to, 0.4f).SetEase(Ease::OutQuad);
        Tweens::RotateLocal(rider->object(), {0, turn, 0}, 0.4f).SetEase(Ease::OutQuad);
    }
    if (LevelRunner* street = LevelRunner::Current()) {
        // Cleared before TargetDestroyed, so the street no longer holds this truck when it handles
        // the loss.
        street->zombieCar = nullptr;
        street->aliveZombies -= 6;
        street->TargetDestroyed();
    }
    // The delay far outlasts the 0.4 tweens, so the bodies settle before the object goes.
    Invoke(&ZombieCar::FinishDestroy, 5);
}

// Ends the truck without a wreck: isDestroyed halts it and makes a later ExplodeCar return before
// it touches the street's counts.
void ZombieCar::CaughtPlayer() {
    CancelWobble();
    if (ChunkSticker* s = object().GetComponent<ChunkSticker>()) s->SetEnabled(true);
    isDestroyed = true;
    Invoke(&ZombieCar::FinishDestroy, 4);
}

void ZombieCar::FinishDestroy() { Destroy(&object()); }

}  // namespace ravel::game
