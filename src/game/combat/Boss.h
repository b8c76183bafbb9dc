#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel {
class Animator;
class Material;
class ParticleSystem;
class Text;
}  // namespace ravel

namespace ravel::game {

class TossedZombie;
class Treasure;

// The giant zombie at the end of a boss road. It walks toward the vehicle
// (standing still while it throws), pulls a small zombie out of its hand every
// few seconds and throws it at the player, who must shoot it down in flight;
// every hit on the boss takes one point. At zero the game fires the finishing
// shot in slow motion with the camera on the bullet, the boss pulls a face and
// shouts, and it blows up into pieces. Early roads (hiddenLevelID below
// kFullModelFrom) have a simpler model that only walks.
//
// Street frame: the boss stands under the street's root, walking toward +x;
// it catches the vehicle at kCatchX.
class Boss : public Component {
    RAVEL_COMPONENT(Boss)
public:
    static constexpr int kFullModelFrom = 10;  // hiddenLevelID from which the full models come
    static constexpr float kSlowFrom = -12.954116f, kCatchX = -6.954116f;
    static constexpr float kFastStep = 0.05f, kSlowStep = 0.005f;  // per 1/60 s
    static constexpr int kDebrisCount = 25;

    bool isAmong = false;      // the simple early model is in use
    bool isDestroyed = false;  // the finishing shot has started, or the boss has exploded
    Ref<ParticleSystem> bulletHit;
    Ref<ParticleSystem> explode;  // detached and destroyed 2 s after it plays
    int health = 30;
    int healthMax = 30;
    Ref<Object> geom;  // the model in use
    bool caughtPlayer = false;
    bool canMove = false;
    Ref<ParticleSystem> nuke;   // the big blast of the finishing hit
    Ref<Object> handZombie;     // the zombie being thrown, or none
    Ref<Object> handZombieRef;  // the thrown zombie's template, hidden in the hand (carries a TossedZombie)
    Ref<Object> regularEyes, googlyEyes;
    Ref<Object> bossSpeech;  // the shout's bubble
    Ref<Text> bossTxt;
    int letterCount = 0;
    Ref<Object> variationContainer;           // one child per full model
    std::vector<Ref<Object>> bossVariations;  // the models, in child order; filled on first use
    Ref<Treasure> treasure;                   // the chest the boss drops; empty without one
    bool isTossing = false;                   // a throw is under way: the boss stands still
    Ref<Animator> amongRef;                   // the simple model's animator
    Ref<Object> amongGeom, bossRoot, amongRoot;

    static void Reflect(TypeBuilder& t);

    // Chooses the model (simple below kFullModelFrom, else bossModelLoc) and
    // fills the health. isFake has no effect.
    void InitMe(bool isFake);
    // The fight starts: walking, and for the full model the first throw.
    void BeginSequence();
    void Update() override;
    void MoveForward();

    // A hit from a hit box (cameraBullet false: one point, whatever the gun)
    // or the finishing bullet's (true: the explosion, once).
    void HitMe(const Vec3& position, bool isHead, bool cameraBullet);
    // Where the finishing shot aims: the head box of the model in use.
    Vec3 AimPoint() const;

    // ---- the throw
    void ThrowZombie();
    void ReleaseZombie();
    void DelayedNearToggle();
    void SleevesOff();
    // The thrown zombie was shot down (or the boss died): the next throw in 4 s
    // unless the boss is destroyed.
    void FinishTossExplode();
    // The thrown zombie was not shot in time: it lands on the vehicle.
    void FinishTossFail();
    // The street is lost: nothing of the boss runs on behind the retry screen.
    void StopAll();

    // ---- the end
    void TriggerArrowCam();
    void ExplodeMe();
    void ShowGoogly();
    void AddSpeechLetter();
    void FlashMe();

    // ---- models
    void SetVariation(int id);
    void MakeBosses();
    void SetupAmong();
    // The index of the full model for a saved bossModelLoc: any value outside the models is 0.
    int ModelIndex(int saved) const;

    // kDebrisCount pieces of "ExplodeFragment" thrown out of model, left under
    // into, drawn in material (none: as they come); big: the boss's sizes.
    static void Debris(Object& model, Object& into, const std::shared_ptr<Material>& material, bool big);

private:
    Animator* ModelAnimator() const;
    void PlayState(const char* state);
    TossedZombie* Tossed() const;
    // The faces follow the model in use: they hang on its "Face" anchor.
    void MoveFaces(Object& model);
    bool exploded_ = false;
};

}  // namespace ravel::game
