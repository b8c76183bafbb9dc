#pragma once
#include <cstdint>

#include "game/core/ZombieType.h"

namespace ravel::game {

// One street's definition, as a new record holds it; LevelDetails fills it in.
struct LevelDetail {
    // The kind of every zombie the street builds and sends; none (an empty
    // kind) until a definition sets it.
    ZombieType _zomb;
    int32_t sendMore = 0;       // reinforcement groups still to come
    int32_t sendMoreCount = 3;  // zombies per reinforcement group; -1 stands for 8
    // The extra event once the street's zombies are down: 0 none, 1 a wave of 8,
    // 2 the zombie truck, 3 window zombies, 4 hanging zombies; -1 the next of the
    // player's rotating counter.
    int32_t extra = -1;
    int32_t sendCount = -1;   // zombies standing at the start, before the elites
    int32_t sendBomber = -1;  // 1: an exploding zombie comes at the start; else none
    // Elite zombies among the starting ones, added to sendCount for the number
    // built: -1 builds one zombie fewer than sendCount and no elite.
    int32_t eliteCount = -1;
};

}  // namespace ravel::game
