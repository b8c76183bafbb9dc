#pragma once
#include <vector>

#include "game/loot/GunListEntry.h"

namespace ravel::game {

// The thirteen guns. A gun's place in the list is its id everywhere: in the
// save record, the menus, the shop and the model rows.
struct GunList {
    static constexpr int kPistol = 0;  // the gun every new game owns
    static constexpr int kLaser = 9;   // fires a beam off an energy meter instead of bullets
    static constexpr int kKolt45 = 12;

    // clang-format off
    static inline const std::vector<GunListEntry> guns{
        //  cost  ammo                           power fireRate image spread reload  _name         isReward
        {250,  12,                             1,    -4,      0,    1,     0.1f,   "pistol",     false},
        {2500, 10,                             2,    2,       0,    0,     0.1f,   "launcher",   true},
        {3850, 35,                             1,    3,       1,    0,     0.1f,   "smg",        true},
        {2500, 16,                             3,    0,       0,    0,     0.1f,   "tacticalSg", true},
        {4500, 35,                             1,    3.2f,    1,    0,     0.1f,   "assault",    true},
        {3500, 25,                             2,    2,       0,    0,     0.1f,   "machineGun", true},
        {1650, 30,                             1,    1,       0,    0,     0.1f,   "repeater",   true},
        {8250, 30,                             1,    2,       0,    0,     0.1f,   "N-16",       true},
        {2000, 16,                             1,    -2,      0,    0,     0.1f,   "rifle",      true},
        {5500, GunListEntry::kUnlimitedAmmo,   1,    2,       0,    0,     0.1f,   "laser",      true},
        {2500, 60,                             1,    4,       1,    0,     0.1f,   "miniGun",    true},
        {250,  30,                             1,    0,       0,    0,     0.1f,   "AK-57",      true},
        {100,  15,                             1,    -2,      0,    0,     0.1f,   "Kolt 45",    true},
    };
    // clang-format on

    // An id the catalogue holds, else the pistol: a chosen gun read from an
    // old or edited save may be anything.
    static int Valid(int id) { return id >= 0 && id < static_cast<int>(guns.size()) ? id : kPistol; }
    // The gun of that id, the pistol for an id outside the catalogue.
    static const GunListEntry& Get(int id) { return guns[static_cast<size_t>(Valid(id))]; }
};

}  // namespace ravel::game
