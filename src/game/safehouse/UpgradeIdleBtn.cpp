/*
 * Keeps one upgrade button's texts and signs in step with the game's values, with _id choosing
 * which upgrade it speaks for. SetDetails writes price and value and decides whether the button is
 * marked as too dear; RefreshTimer switches between countdown and advert sign. Parts that are not
 * wired up are skipped, so the buttons can differ in layout.
 */
#include "game/safehouse/UpgradeIdleBtn.h"

#include <cstdio>

#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/safehouse/SafeHouseLiveUI.h"

namespace ravel::game {

void UpgradeIdleBtn::Reflect(TypeBuilder& t) {
    t.Reference("unavailable", &UpgradeIdleBtn::unavailable)
        .Reference("rewardBtn", &UpgradeIdleBtn::rewardBtn)
        .Reference("valueTxt", &UpgradeIdleBtn::valueTxt)
        .Reference("costTxt", &UpgradeIdleBtn::costTxt)
        .Reference("rewardValueTxt", &UpgradeIdleBtn::rewardValueTxt)
        .Reference("rewardTimerTxt", &UpgradeIdleBtn::rewardTimerTxt)
        .Reference("rewardVideoIcon", &UpgradeIdleBtn::rewardVideoIcon);
}

int UpgradeIdleBtn::Price(int id) {
    switch (id) {
        case 0:
            return gv::GetSpeedCost();
        case 1:
            return gv::GetMaxCost();
        case 2:
            return gv::GetCashCost();
        default:
            return 0;
    }
}

// For example, 125 seconds gives 2 and 5, so "02:05" goes to FixDateString.
std::string UpgradeIdleBtn::TimerText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return Util::FixDateString(text);
}

void UpgradeIdleBtn::SetDetails() {
    const int price = Price(_id);
    if (valueTxt) {
        switch (_id) {
            case 0:
                valueTxt->text = "+" + std::to_string(gv::GetSpeedValue()) + "%";
                break;
            case 1:
                valueTxt->text =
                    std::to_string(SafeHouseLiveUI::ResidentCount()) + "/" + std::to_string(gv::GetMaxValue());
                break;
            case 2:
                valueTxt->text = "$" + std::to_string(gv::GetCashValue());
                break;
            default:
                break;
        }
    }
    // Button 3 is paid for with an advert, so its cost text is left as it is.
    if (costTxt && _id != 3) costTxt->text = "$" + std::to_string(price);
    // Gold equal to the price is enough. The "upgradeIdle" press condition reads this object's
    // active state, so SetDetails must run again after gold or prices change, or the button
    // answers by old figures. Price 0 keeps button 3 open for any gold of 0 or more.
    if (unavailable) unavailable->SetActive(pd::saveData().gold < price);
}

void UpgradeIdleBtn::Tapped() {
    // A spring still running from an earlier tap would fight over the scale, so it is stopped
    // before the new one starts from 0.8.
    Tweens::Cancel(object());
    transform().SetLocalScale(Util::vect(0.8f));
    Tweens::Scale(object(), Vec3::One(), 0.3f).SetEase(Ease::OutElastic);
}

void UpgradeIdleBtn::RefreshTimer(int secondsLeft) {
    const bool running = secondsLeft > 0;
    if (rewardVideoIcon) rewardVideoIcon->SetActive(!running);
    if (rewardTimerTxt) {
        rewardTimerTxt->object().SetActive(running);
        if (running) rewardTimerTxt->text = TimerText(secondsLeft);
    }
    // A refresh with 0 also comes when no faster income was running; the flag test keeps EndReward
    // to the case where it was.
    if (!running && gv::core && gv::core->safeHouseLive && gv::doubleSpeedActive) gv::core->safeHouseLive->EndReward();
}

}  // namespace ravel::game
