#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyUI.h"
#include "game/core/SimpleLevelBar.h"

namespace ravel::game {

class BossMeter;
class BulletMeter;
class GrabMeter;
class Reloader;
class TreasureUI;

// The street's heads-up display: money, the street's progress bar and the
// instruction title, the ammunition meter, the reload panel and the grab meter.
// Its transform also holds the guns and vehicle menus. The boss meter and
// treasure display join it with the screens that own them.
class MainUI : public Component {
    RAVEL_COMPONENT(MainUI)
public:
    Ref<MoneyUI> money;
    Ref<SimpleLevelBar> levelBar;
    Ref<Text> titleTxt;        // the instruction line (SetInstruction)
    Ref<BulletMeter> bullets;  // the ammunition meter
    Ref<Reloader> reloader;
    Ref<GrabMeter> grabMeter;
    Ref<TreasureUI> treasure;  // the boss's chest's screen
    Ref<BossMeter> bossMeter;  // the boss street's health bar

    static void Reflect(TypeBuilder& t);

    // The HUD is laid out in the scene: nothing to do.
    void InitUI() {}
    // The text in titleTxt, popping from scale 0.045 to 0.015 over 0.5 s.
    void SetInstruction(const std::string& text);
    // Schedules itself again every 1.5 s; KillPulse stops it.
    void Pulse();
    void KillPulse();
};

}  // namespace ravel::game
