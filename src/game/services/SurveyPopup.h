#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Survey popup. Stand-in: the shell holds a reference to it and the buttons call it.
class SurveyPopup : public Component {
    RAVEL_COMPONENT(SurveyPopup)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Close() { standin::Say("SurveyPopup", "Close"); }
};

}  // namespace ravel::game
