#pragma once
#include <vector>

#include "game/level/ZombieType.h"

namespace ravel::game {

// The ten zombie kinds, referred to by position in the list.
// Stand-in: the kinds table of the level definitions replaces this file; the
// zombie code reads only ZombieTypes::zombies[index].
struct ZombieTypes {
    static inline const std::vector<ZombieType> zombies = {
        {"basic", 2, 1, false, false, true, true, true, false},
        {"among", 2, 1, false, false, true, true, true, false},
        {"stick", 2, 1, false, false, true, true, true, false},
        {"ghoul", 1, 1, false, false, true, true, true, false},
        {"bomb", 3, 1, false, false, true, true, true, false},
        {"bat", 1, 1, false, true, false, true, true, false},
        {"blob", 5, 1, true, false, false, false, true, false},
        {"mini", 2, 1, false, false, true, true, false, false},
        {"king", 15, 1, false, false, true, true, false, false},
        {"exploder", 10, 1, false, false, true, true, false, true},
    };
};

}  // namespace ravel::game
