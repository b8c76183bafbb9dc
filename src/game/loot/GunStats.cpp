/*
 * Fills a gun's ratings panel from its catalogue entry: the power and speed grades are turned into
 * localization keys, colouring their texts on the way, and the keys are then shown translated,
 * while ammunition is a plain number or a dash when unlimited.
 */
#include "game/loot/GunStats.h"

#include "game/core/Util.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunList.h"
#include "game/loot/GunRatings.h"

namespace ravel::game {

void GunStats::SetStats(int id) {
    const GunListEntry& gun = GunList::Get(id);
    const std::string power = GetPowerString(gun.power);
    const std::string speed = GetSpeedString(gun.fireRate);
    if (gunPowerTxt) Localizer::str(gunPowerTxt.get(), power);
    if (gunSpeedTxt) Localizer::str(gunSpeedTxt.get(), speed);
    if (gunAmmoTxt)
        gunAmmoTxt->text = gun.ammo == GunListEntry::kUnlimitedAmmo ? std::string("-") : std::to_string(gun.ammo);
}

std::string GunStats::GetPowerString(int power) { return GunRating::Power(power).Paint(gunPowerTxt.get(), kLow); }

std::string GunStats::GetSpeedString(float rate) { return GunRating::Speed(rate).Paint(gunSpeedTxt.get(), kLow); }

}  // namespace ravel::game
