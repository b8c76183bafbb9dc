#pragma once
#include <cstdint>
#include <string>

namespace ravel::game {

// One kind of zombie: its model, its hit points and the street rules it brings.
struct ZombieType {
    // The kind's name; its model is the template "Zombie_" + _path.
    std::string _path;
    int32_t health = 3;  // hit points of a fresh zombie, before the elite bonus
    int32_t damage = 1;  // no street rule reads it
    // Splits into two halves when killed, twice over; its street holds one zombie.
    bool isSplitter = false;
    // Drops in from above and to the road when stuck; no exploding zombie joins
    // its streets by chance.
    bool isFlying = false;
    bool canBeExtra = true;     // its streets get their extra event once cleared
    bool canSendMore = true;    // its streets get reinforcement groups
    bool allowedRandom = true;  // meant for random streets; no rule reads it
    // The exploding zombie: its death sets off a grenade blast, which never kills
    // another of its kind.
    bool isBomb = false;

    bool operator==(const ZombieType&) const = default;
};

}  // namespace ravel::game
