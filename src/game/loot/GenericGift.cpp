#include "game/loot/GenericGift.h"

#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/outcomes/SaveQuestion.h"

namespace ravel::game {

void GenericGift::Open(int amt, const std::string& titleKey, int kind) {
    standin::Say("GenericGift", "Open", amt, titleKey, kind);
    amount = amt;
    giftType = kind;
    // Nothing is drawn yet: the gift collects itself, as its one button would,
    // so that the screen waiting for it goes on.
    Invoke(&GenericGift::Collect, kSelfCollectSeconds);
}

void GenericGift::Collect() {
    standin::Say("GenericGift", "Collect");
    CancelInvoke(&GenericGift::Collect);
    if (!IsOpen()) return;
    gv::AddGold(amount);
    gv::core->UpdateCoins();
    const int closedType = giftType;
    giftType = -1;
    if (closedType == 0) gv::core->saveQuestion->CloseA();
}

}  // namespace ravel::game
