#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The HUD's money display. Stand-in: only what the shell calls.
class MoneyUI : public Component {
    RAVEL_COMPONENT(MoneyUI)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void UpdateGold(bool anim) { standin::Say("MoneyUI", "UpdateGold", anim); }
};

}  // namespace ravel::game
