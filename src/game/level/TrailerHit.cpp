/*
 * Passes a bullet's strike on the trailer to the street's truck. Spent bullets are ignored, and a
 * fresh one is used up even when no truck is there.
 */
#include "game/level/TrailerHit.h"

#include "engine/physics/Collision.h"
#include "game/combat/Bullet.h"
#include "game/level/LevelRunner.h"
#include "game/level/ZombieCar.h"

namespace ravel::game {

void TrailerHit::OnCollisionEnter(const Collision& collision) {
    Bullet* bullet = collision.object ? collision.object->GetComponent<Bullet>() : nullptr;
    if (!bullet || bullet->wasUsed) return;
    bullet->Used();
    LevelRunner* street = LevelRunner::Current();
    if (street && street->zombieCar) street->zombieCar->HitCar();
}

}  // namespace ravel::game
