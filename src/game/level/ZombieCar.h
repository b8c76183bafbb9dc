#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel {
class ParticleSystem;
}

namespace ravel::game {

class Zombie;

// The zombie truck (a street's extra event): six riders and their king on a
// wobbling trailer race at the vehicle. Shooting every rider, killing the king
// or twenty trailer hits wreck it; reaching the vehicle destroys the vehicle.
class ZombieCar : public Component {
    RAVEL_COMPONENT(ZombieCar)
public:
    static constexpr float kRamX = -3.359694f;  // the truck has reached the vehicle

    std::vector<Ref<Zombie>> carZombies;  // the riders, six
    bool isDestroyed = false;
    Ref<Zombie> zombieKing;
    int carZombieCount = 6;  // riders still to kill
    int kingCount = 1;       // no rule reads it
    Ref<ParticleSystem> exploder;
    Ref<Object> trailer;  // its children are the trailer's meshes
    Ref<Object> trailerSub;
    int carHealth = 20;  // trailer hits left

    static void Reflect(TypeBuilder& t);

    void InitMe();
    void WobbleCar();
    void CancelWobble();
    void MoveForward();
    void ZombieKilled();
    void HitCar();
    void ExplodeCar();
    void KingKilled() { ExplodeCar(); }
    void CaughtPlayer();
    void FinishDestroy();

    void FixedUpdate() override;
};

}  // namespace ravel::game
