/*
 * Sets up a group of hanging zombies as the first kind, enters them in the street's list, and
 * times their falls and the group's own removal 8 s after InitMe.
 */
#include "game/level/ZombieHangers.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieTypes.h"

namespace ravel::game {

void ZombieHangers::Reflect(TypeBuilder& t) {
    t.References("hangers", &ZombieHangers::hangers);
    t.Method("BeginDropping", &ZombieHangers::BeginDropping).Method("DelayedDestroy", &ZombieHangers::DelayedDestroy);
}

void ZombieHangers::InitMe() {
    LevelRunner* street = LevelRunner::Current();
    for (const Ref<Zombie>& z : hangers) {
        if (!z) continue;
        z->InitMe(ZombieTypes::zombies[0]);
        z->SetHanging();
        if (street) street->zombies.push_back(z);
    }
    Invoke(&ZombieHangers::BeginDropping, 1);
    Invoke(&ZombieHangers::DelayedDestroy, 8);
}

// Runs 1 s after InitMe and gives each zombie its own delay; a draw of 0.4 drops it 1.4 s after
// InitMe.
void ZombieHangers::BeginDropping() {
    for (const Ref<Zombie>& z : hangers)
        if (z) z->Invoke(&Zombie::DropHanging, Random::Range(0.0f, 1.0f));
}

void ZombieHangers::DelayedDestroy() { Destroy(&object()); }

}  // namespace ravel::game
