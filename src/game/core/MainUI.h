#pragma once
#include "engine/core/Component.h"
#include "game/core/MoneyUI.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// In-level HUD; its transform also holds the guns and vehicle menus. Stand-in: only what the shell calls.
class MainUI : public Component {
    RAVEL_COMPONENT(MainUI)
public:
    Ref<MoneyUI> money;  // the money display

    static void Reflect(TypeBuilder& t) { t.Reference("money", &MainUI::money); }

    // Filled in by the work on this screen; logs the call meanwhile.
    void InitUI() { standin::Say("MainUI", "InitUI"); }
};

}  // namespace ravel::game
