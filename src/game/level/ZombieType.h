#pragma once
#include <string>

namespace ravel::game {

// One zombie kind: its model ("Zombie_" + _path), hit points and special rules.
struct ZombieType {
    std::string _path;          // the kind's name; the model is "Zombie_" + _path
    int health = 3;             // hit points of a fresh zombie (before the elite bonus)
    int damage = 1;             // carried by every kind; no street rule reads it
    bool isSplitter = false;    // splits into two halves when killed, twice over
    bool isFlying = false;      // drops in from above and flies at the runner
    bool canBeExtra = true;     // the street gets its extra event once cleared
    bool canSendMore = true;    // the street gets reinforcement groups
    bool allowedRandom = true;  // no rule reads it
    bool isBomb = false;        // the exploding zombie
};

}  // namespace ravel::game
