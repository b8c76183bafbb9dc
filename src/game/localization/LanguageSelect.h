#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Language screen. Stand-in: only what the shell calls.
class LanguageSelect : public Component {
    RAVEL_COMPONENT(LanguageSelect)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void SetLanguage() { standin::Say("LanguageSelect", "SetLanguage"); }
};

}  // namespace ravel::game
