/*
 * Writes the record's gold into the money text and, on request, makes its container pulse.
 */
#include "game/core/MoneyUI.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/pd.h"

namespace ravel::game {

void MoneyUI::UpdateGold(bool anim) {
    if (moneyTxt) moneyTxt->text = "$" + std::to_string(pd::saveData().gold);
    if (!anim || !moneyContainer) return;
    // A pulse still running would otherwise keep driving the scale set below.
    Tweens::Cancel(*moneyContainer);
    moneyContainer->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
    Tweens::Scale(*moneyContainer, {1, 1, 1}, 0.3f).SetEase(Ease::OutQuad);
}

}  // namespace ravel::game
