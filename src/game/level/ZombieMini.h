#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel {
class Animator;
class BoxCollider;
class Rigidbody;
}  // namespace ravel

namespace ravel::game {

// A small zombie on the city map that the player's map car knocks over.
class ZombieMini : public Component {
    RAVEL_COMPONENT(ZombieMini)
public:
    Ref<Rigidbody> rigid;
    Ref<Animator> anim;
    Ref<BoxCollider> box;
    Ref<Object> rootObj;  // the ordinary look, hidden when a boss look stands instead
    bool wasCollided = false;
    bool playedStand = false;
    std::vector<Ref<Object>> bossVariations;  // boss looks; entry 3 is the first city's

    static void Reflect(TypeBuilder& t);

    void Stand();
    void Knocked();
    // Shows the look of the next boss (pre: the one before it).
    void SetBossModel(bool pre);

    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ravel::game
