/*
 * Fills one shop offer with a gun's name and price, and hides its button when the player cannot
 * pay.
 */
#include "game/loot/GunChooseBtn.h"

#include "game/core/ButtonCore.h"
#include "game/core/pd.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunList.h"

namespace ravel::game {

void GunChooseBtn::SetDetails(bool isReward, const std::string& btnID, int gun_) {
    gunID = GunList::Valid(gun_);
    gun = GunList::Get(gunID);
    if (btnHit) btnHit->buttonID = btnID;
    if (reward) reward->SetActive(isReward);
    if (nameTxt) Localizer::str(nameTxt.get(), gun._name);
    if (priceTxt) priceTxt->text = "$" + std::to_string(gun.cost);
    // The advert offer skips the gold test. For a gun costing 2500, 2499 gold covers the offer and
    // exactly 2500 leaves it open.
    const bool affordable = isReward || pd::saveData().gold >= gun.cost;
    if (noBuy) noBuy->SetActive(!affordable);
    if (btnHit) btnHit->object().SetActive(affordable);
}

bool GunChooseBtn::Pressable() const { return btnHit && btnHit->object().activeInHierarchy(); }

}  // namespace ravel::game
