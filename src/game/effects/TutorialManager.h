#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Tutorial hand. Stand-in: the shell holds a reference to it and the first street asks for it.
class TutorialManager : public Component {
    RAVEL_COMPONENT(TutorialManager)
public:
    // Filled in by the work on the effects; logs the call meanwhile.
    void ShowTutorial(const std::string& type) { standin::Say("TutorialManager", "ShowTutorial", type); }
};

}  // namespace ravel::game
