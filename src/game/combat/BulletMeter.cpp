/*
 * Builds and updates the ammunition display. MakeBullets clones the hidden template once per
 * round, or switches on the energy meter instead, and SetCount marks which icons are loaded. A
 * reload is a chain of BeginReload calls that raise the shared gv::bulletCount one at a time up to
 * gv::bulletMax, then tell the Reloader panel. The energy meter runs apart from this, in
 * FixedUpdate, and follows the street's isFiring.
 */
#include "game/combat/BulletMeter.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/combat/BulletMeterBullet.h"
#include "game/combat/Reloader.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/loot/GunList.h"

namespace ravel::game {

namespace {

const GunListEntry& GunInUse() { return GunList::Get(gv::GetGunID()); }

// Below this the energy counts as spent: steps of 0.01 do not add up to exactly 1 in float.
constexpr float kEmpty = 1e-4f;

}  // namespace

void BulletMeter::Reflect(TypeBuilder& t) {
    t.References("bullets", &BulletMeter::bullets)
        .Reference("bulletRef", &BulletMeter::bulletRef)
        .Reference("laserMeter", &BulletMeter::laserMeter)
        .Reference("laserMeterFill", &BulletMeter::laserMeterFill)
        .Method("BeginReload", &BulletMeter::BeginReload);
}

void BulletMeter::ClearBullets() {
    for (const Ref<BulletMeterBullet>& icon : bullets)
        if (icon) object().world().Destroy(&icon->object());
    bullets.clear();
}

void BulletMeter::MakeBullets(int amt, bool isLaser) {
    ClearBullets();
    if (laserMeter) laserMeter->SetActive(false);
    if (isLaser) {
        if (laserMeter) laserMeter->SetActive(true);
        return;
    }
    const BulletMeterBullet* original = bulletRef ? bulletRef->GetComponent<BulletMeterBullet>() : nullptr;
    if (!original) return;
    const Transform& from = bulletRef->transform();
    const bool twoColumns = amt > kOneColumnMax;
    const int image = GunInUse().ammoImage;
    // With 20 rounds each icon sits 0.017 above the one before and every odd i shifts sideways, so
    // neighbours within one column are still 0.034 apart, as in a single column.
    float spacing = twoColumns ? kTwoColumnSpacing : kSpacing;
    if (image == 1) spacing *= 0.5f;
    float y = from.localPosition().y;
    for (int i = 0; i < amt; ++i) {
        const bool second = twoColumns && i % 2 == 1;
        BulletMeterBullet* icon = Instantiate(*original, bulletRef->parent());
        Transform& t = icon->transform();
        t.SetLocalEulerAngles({from.localEulerAngles().x, from.localEulerAngles().y, kIconTilt});
        t.SetLocalScale(from.localScale());
        t.SetLocalPosition({from.localPosition().x + (second ? kSecondColumnOffset : 0), y, from.localPosition().z});
        icon->object().SetActive(true);
        icon->SetType(image);
        bullets.push_back(icon);
        // Only the sibling order changes; bullets keeps the order from the bottom up that SetCount
        // counts by.
        if (second) icon->object().SetAsFirstSibling();
        y += spacing;
    }
}

void BulletMeter::SetCount(int amt) {
    for (size_t i = 0; i < bullets.size(); ++i)
        if (bullets[i]) bullets[i]->SetActive(static_cast<int>(i) < amt);
}

void BulletMeter::BeginReload() {
    // The round is added before the limit is checked, so a start needs room in the magazine. With
    // bulletMax 6 and 4 left, the first call makes 5 at once and the second makes 6 after half of
    // reloadSpd, which ends the reload.
    ++gv::bulletCount;
    SetCount(gv::bulletCount);
    if (gv::bulletCount < gv::bulletMax) Invoke(&BulletMeter::BeginReload, GunInUse().reloadSpd * kRefillShare);
    else EndReload();
}

// Rounds already refilled stay in gv::bulletCount, and the panel is not told of an end.
void BulletMeter::CancelReload() { CancelInvoke(&BulletMeter::BeginReload); }

void BulletMeter::EndReload() {
    if (Reloader* panel = gv::core ? gv::core->mainUI->reloader.get() : nullptr) panel->FinishReload();
}

void BulletMeter::FixedUpdate() {
    LevelRunner* street = LevelRunner::Current();
    if (!laserMeter || !laserMeter->activeSelf() || !laserMeterFill || !street) return;
    float& fill = laserMeterFill->fillAmount;
    if (street->isFiring && fill > 0) {
        // From full, about 100 steps of firing empty the meter, and about 67 at rest fill it
        // again.
        fill -= kLaserDrain;
        if (fill < kEmpty) fill = 0;
    } else if (!street->isFiring && fill < 1) {
        fill = std::min(1.0f, fill + kLaserRefill);
    }
}

}  // namespace ravel::game
