#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel {
class ParticleSystem;
}

namespace ravel::game {

// A zombie the boss throws at the vehicle: five hits bring it down in flight.
// Once its throw has failed (cantKill) it lands on the vehicle whatever hits it.
class TossedZombie : public Component {
    RAVEL_COMPONENT(TossedZombie)
public:
    bool isDestroyed = false;
    bool cantKill = false;
    int health = 6;
    Ref<Object> geom;  // the model
    Ref<ParticleSystem> explode;
    Ref<Object> tossTarget;  // the marker that invites the shot

    static void Reflect(TypeBuilder& t);

    // A hit from one of its hit boxes (the box and the point do not matter).
    void HitMe(const Vec3& position, bool isHead);
    // The marker shows; auto-aim moves to this zombie.
    void ShowTossTarget();
    void HideTossTarget();
    void FlashMe();
    // Shot down: a burst of pieces, and the boss takes a breath before the next throw.
    void ExplodeMe();
};

}  // namespace ravel::game
