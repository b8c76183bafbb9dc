#include "game/loot/GunStats.h"

#include "game/core/Util.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunList.h"

namespace ravel::game {

namespace {

void Tint(Text* txt, const char* hex) {
    if (txt) txt->color = Util::GetColor(hex, 1);
}

}  // namespace

void GunStats::SetStats(int id) {
    const GunListEntry& gun = GunList::Get(id);
    const std::string power = GetPowerString(gun.power);
    const std::string speed = GetSpeedString(gun.fireRate);
    if (gunPowerTxt) Localizer::str(gunPowerTxt.get(), power);
    if (gunSpeedTxt) Localizer::str(gunSpeedTxt.get(), speed);
    if (gunAmmoTxt)
        gunAmmoTxt->text = gun.ammo == GunListEntry::kUnlimitedAmmo ? std::string("-") : std::to_string(gun.ammo);
}

std::string GunStats::GetPowerString(int power) {
    switch (power) {
        case 3:
            Tint(gunPowerTxt.get(), kHigh);
            return "high";
        case 2:
            Tint(gunPowerTxt.get(), kMedium);
            return "medium";
        case 1:
            Tint(gunPowerTxt.get(), kLow);
            return "low";
        default:
            return "low";
    }
}

std::string GunStats::GetSpeedString(float rate) {
    Text* txt = gunSpeedTxt.get();
    if (rate < -3) {
        Tint(txt, kLow);
        return "verySlow";
    }
    if (rate < 0) {
        Tint(txt, kLow);
        return "slow";
    }
    if (rate < 2) {
        Tint(txt, kMedium);
        return "medium";
    }
    if (rate < 3) {
        Tint(txt, kMedium);
        return "fast";
    }
    if (rate < 4) {
        Tint(txt, kHigh);
        return "veryFast";
    }
    return "hyperFast";
}

}  // namespace ravel::game
