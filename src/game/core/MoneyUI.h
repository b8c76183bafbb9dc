#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The HUD's money display.
class MoneyUI : public Component {
    RAVEL_COMPONENT(MoneyUI)
public:
    Ref<Text> moneyTxt;          // "$" and the gold
    Ref<Object> moneyContainer;  // scaled for the pulse

    static void Reflect(TypeBuilder& t) {
        t.Reference("moneyTxt", &MoneyUI::moneyTxt).Required().Reference("moneyContainer", &MoneyUI::moneyContainer);
    }

    // Shows the record's gold; anim: the container pops to 1.2 and eases back
    // to 1 over 0.3 s (restarting a pulse already running).
    void UpdateGold(bool anim);
};

}  // namespace ravel::game
