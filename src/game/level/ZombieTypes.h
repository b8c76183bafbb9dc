#pragma once
#include <vector>

#include "game/core/ZombieType.h"

namespace ravel::game {

// The ten zombie kinds. The game names a kind by its place in the list, so the
// order never changes.
struct ZombieTypes {
    // Places in the list that the street's rules use by number.
    // The place of each kind in the list.
    static constexpr int kBasic = 0;  // also hanging zombies, the rescue's zombie, most boss streets
    static constexpr int kAmong = 1;  // also boss streets whose boss has that look
    static constexpr int kStick = 2;
    static constexpr int kGhoul = 3;  // also window zombies
    static constexpr int kBomb = 4;
    static constexpr int kBat = 5;
    static constexpr int kBlob = 6;
    static constexpr int kMini = 7;      // the truck's riders
    static constexpr int kKing = 8;      // the truck's king; also "no override" for the developer's kind
    static constexpr int kExploder = 9;  // the exploding zombie

    // clang-format off
    static inline const std::vector<ZombieType> zombies{
        //  _path      health dmg  splitter flying  extra  more   random bomb
        {"basic",    2,  1, false, false, true,  true,  true,  false},
        {"among",    2,  1, false, false, true,  true,  true,  false},
        {"stick",    2,  1, false, false, true,  true,  true,  false},
        {"ghoul",    1,  1, false, false, true,  true,  true,  false},
        {"bomb",     3,  1, false, false, true,  true,  true,  false},  // an ordinary kind with 3 hit points
        {"bat",      1,  1, false, true,  false, true,  true,  false},
        {"blob",     5,  1, true,  false, false, false, true,  false},
        {"mini",     2,  1, false, false, true,  true,  false, false},
        {"king",     15, 1, false, false, true,  true,  false, false},
        {"exploder", 10, 1, false, false, true,  true,  false, true},
    };
    // clang-format on
};

}  // namespace ravel::game
