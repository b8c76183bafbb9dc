#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/ZombieType.h"

namespace ravel {
class Animator;
class Material;
class ParticleSystem;
}  // namespace ravel

namespace ravel::game {

class ChunkSticker;
class GrenadeExploder;
class LevelRunner;

// The actor on every zombie model ("Zombie_" + kind name). It advances toward
// the runner each physics step, takes hits, flashes, dies in gore and pays,
// splits (splitter kinds), blows up (the exploding kind) and catches the
// runner once the runner's health is gone. The street controller does the
// counting.
//
// Street frame: the zombie's local x grows as it advances; the runner's zone
// begins at x kRunnerZone. Steps are per physics step.
//
// The model: child 0 is geom (the visible body; every renderer below it shows
// the zombie's skin and flashes), child 1 is rig (the hit boxes). The root
// carries an Animator, a kinematic Rigidbody, a body collider and a disabled
// ChunkSticker.
class Zombie : public Component {
    RAVEL_COMPONENT(Zombie)
public:
    static constexpr float kRunnerZone = -10.51221f;   // at the runner from here on
    static constexpr float kRunnerStop = -5.51221f;    // stops here, against the runner
    static constexpr float kExploderStop = -6.51221f;  // where the exploding kind stops or strikes

    Ref<Object> geom;  // the visible body
    Ref<Object> rig;   // the hit boxes
    bool isDestroyed = false;
    int health = 3;
    int healthMax = 3;
    Ref<ParticleSystem> explode;       // death burst, made by SetupParticles
    Ref<ParticleSystem> bulletHit;     // hit spray, made by SetupParticles
    Ref<ParticleSystem> glassExplode;  // breaking glass of a window zombie; may be empty
    Ref<Object> armLeft, armRight;     // posed for hanging
    Ref<Object> eliteIcon;             // shown on elites: a shown icon pays 25 at death
    bool isFake = false;               // a motionless extra
    bool shouldKilled = false;         // touched a kill wall: stops
    bool caughtPlayer = false;         // has caught the runner: stops
    bool waveMode = false;             // still making its entrance: does not advance
    bool isStationary = false;         // hanging: does not advance
    float savedScale = 1;              // the root's own scale x at InitMe; the flash pulses around it
    int splitCount = 0;                // splits left (splitter kinds start with 2)
    std::vector<std::string> deathAnims{"Death", "Death1", "Death2"};
    ZombieType myType;
    Ref<GrenadeExploder> myGrenade;  // the exploding kind's blast

    static void Reflect(TypeBuilder& t);

    void InitMe(const ZombieType& type);
    void SetupParticles();
    // A hit at a world point, from a bullet contact or a hit box.
    void HitMe(float x, float y, float z, bool isHead);
    void ExplodeMe();
    void FlashMe();
    void SetElite();
    void SetScaler(float amt);
    void ResetSplit();
    void SetFake(bool b) { isFake = b; }
    void CaughtPlayer() { caughtPlayer = true; }
    void RandomizeAnimSpeed();
    void Stand();
    void TriggerKill();
    // The step toward the runner (each physics step, through FixedUpdate).
    void MoveForward();

    // ---- entrance modes and their scheduled steps
    void SetWaveMode(float time);
    void DelayedSpawn();
    void ActivateRunningForward();
    void ActivateRunningForwardMore();
    void MoveCenter();
    void SetWindowMode();
    void DelayedFireGlass();
    void DelayedChunkEnable();
    void SetHanging();
    void DropHanging();
    // The street sticker attached the zombie to a street piece; a flyer drops
    // onto the road there.
    void Chunked();
    void DelayedDestroy();
    void FinishDestroyParticle();

    // Gives every renderer of geom the skin (its first material).
    void SetSkin(const std::shared_ptr<Material>& skin);

    Animator* animator() const;
    ChunkSticker* sticker() const;

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Play(const char* state, bool restart = false);
};

}  // namespace ravel::game
