#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// A fired bullet: a short-lived body that pushes what it flies into. The
// damage of a street shot is dealt by the shot ray when it is fired; the
// bullet itself goes 0.1 s later, or at once when a zombie or the truck's
// trailer uses it. The boss's finishing bullet carries the camera and hits the
// boss when it touches one of its hit boxes.
class Bullet : public Component {
    RAVEL_COMPONENT(Bullet)
public:
    static constexpr float kLifeSeconds = 0.1f;

    bool wasUsed = false;       // it has hit something already
    bool cameraBullet = false;  // the finishing shot the camera rides

    static void Reflect(TypeBuilder& t);

    // The bullet has hit: it is spent and goes at once. The finishing bullet
    // flies on through zombies and the trailer.
    void Used();
    // The finishing hit on the street's boss, then the bullet goes.
    void HitBoss();
    void BeginDelayedDestroy();
    void DelayedDestroy();

    void OnCollisionEnter(const Collision& collision) override;
    // The boss's hit boxes are triggers: the finishing bullet hits the boss on entering one.
    void OnTriggerEnter(Collider& other) override;

private:
    bool hitBoss_ = false;  // the finishing hit is delivered once, however many boxes it touches
    // Destroys the bullet, the camera rig first set free if it rides it.
    void Vanish();
};

}  // namespace ravel::game
