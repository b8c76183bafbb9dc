#pragma once
#include <cstdint>
#include <string>

namespace ravel::game {

// One gun of the catalogue.
struct GunListEntry {
    int32_t cost = 0;  // price in gold in the gun shop
    // Magazine size; kUnlimitedAmmo never runs out and shows as "-".
    int32_t ammo = 10;
    // Damage grade 1 to 3: a hit shows power * 10 points, a head hit power * 20.
    int32_t power = 1;
    // Speed grade from -4 (slowest) to 4 (fastest): one shot every 7 - fireRate
    // physics steps while firing.
    float fireRate = 0;
    int32_t ammoImage = 0;   // the bullet icon of the ammunition meter; 1 stacks the icons at half spacing
    int32_t spread = 1;      // no rule reads it
    float reloadSpd = 0.1f;  // seconds per bullet of a reload, halved
    std::string _name;       // localization key of the gun's name
    bool isReward = false;   // offered behind a rewarded advert in the gun shop

    static constexpr int32_t kUnlimitedAmmo = 9999;
};

}  // namespace ravel::game
