#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The ratings panel of one gun in the gun shop: its power, its speed and its
// magazine, the ratings coloured from red (poor) to green (strong).
class GunStats : public Component {
    RAVEL_COMPONENT(GunStats)
public:
    Ref<Text> gunPowerTxt;
    Ref<Text> gunSpeedTxt;
    Ref<Text> gunAmmoTxt;

    static void Reflect(TypeBuilder& t) {
        t.Reference("gunPowerTxt", &GunStats::gunPowerTxt)
            .Reference("gunSpeedTxt", &GunStats::gunSpeedTxt)
            .Reference("gunAmmoTxt", &GunStats::gunAmmoTxt);
    }

    // The ratings of gun id (an id outside the catalogue reads as the pistol).
    void SetStats(int id);
    // The localization key of a power grade; colours gunPowerTxt (a grade the
    // catalogue does not use leaves its colour as it was).
    std::string GetPowerString(int power);
    // The localization key of a speed grade; colours gunSpeedTxt.
    std::string GetSpeedString(float rate);

    // The red of a poor rating on the shop's cards (the others: GunRating).
    static constexpr const char* kLow = "FF5A58";
};

}  // namespace ravel::game
