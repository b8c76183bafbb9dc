/*
 * Draws one entry of the guns menu from the save record: the model, whether it is owned, and the
 * advert progress for a gun not yet won.
 */
#include "game/loot/GunMenuBtn.h"

#include <algorithm>
#include <string>

#include "game/core/SaveData.h"
#include "game/core/pd.h"

namespace ravel::game {

void GunMenuBtn::SetDetails() {
    bool owned = false;
    if (gunContainer) {
        // SetGun comes first because SetEnableState blackens whichever model is active.
        gunContainer->SetGun(myID);
        owned = gunContainer->SetEnableState(myID);
    }
    rewardMode = !owned;
    if (!rewardBar) return;
    rewardBar->SetActive(!owned);
    if (owned) return;
    // An edited save may hold any count: the bar shows what it can.
    const int watched = std::clamp(pd::saveData().gunReward.Get(myID), 0, kAdvertsToWin);
    if (fillTxt) fillTxt->text = std::to_string(watched) + "/" + std::to_string(kAdvertsToWin);
    // The cast keeps the fraction: 1 advert of 2 fills 0.5, where integer division would give 0.
    if (fillBar) fillBar->fillAmount = static_cast<float>(watched) / kAdvertsToWin;
}

void GunMenuBtn::SetSelected(bool on) {
    if (highlight) highlight->SetActive(on);
}

}  // namespace ravel::game
