#pragma once
#include "engine/Engine.h"
#include "engine/platform/HeadlessDriver.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"

namespace ravel::game::test {

// Kills every zombie standing on the street now built, and those sent after
// them, half a second of play apart, until the street is cleared; false if it
// is not within twenty seconds.
inline bool ClearStreet(Engine& engine) {
    for (int round = 0; round < 40; ++round) {
        LevelRunner* street = LevelRunner::Current();
        if (!street) return false;
        if (street->rescueState != 0) return true;
        for (size_t i = 0; i < street->zombies.size(); ++i)
            if (Zombie* z = street->zombies[i].get(); z && !z->isDestroyed) z->ExplodeMe();
        HeadlessDriver(engine).AdvanceSeconds(0.5f);
    }
    return false;
}

}  // namespace ravel::game::test
