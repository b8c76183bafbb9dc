#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Settings popup. Stand-in: the shell holds a reference to it and the buttons call it.
class SettingsPopup : public Component {
    RAVEL_COMPONENT(SettingsPopup)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Open() { standin::Say("SettingsPopup", "Open"); }
    void Close() { standin::Say("SettingsPopup", "Close"); }
    void ToggleAudio() { standin::Say("SettingsPopup", "ToggleAudio"); }
    void ToggleHaptics() { standin::Say("SettingsPopup", "ToggleHaptics"); }
};

}  // namespace ravel::game
