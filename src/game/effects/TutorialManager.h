#pragma once
#include <string>

#include "engine/core/Component.h"

namespace ravel::game {

// The tutorial hint: on the first street it slows the game to 0.2 and pulses
// "drag to aim, hold to fire" until the first shot closes it.
class TutorialManager : public Component {
    RAVEL_COMPONENT(TutorialManager)
public:
    Ref<Object> TutorialStart;   // Editor. The aiming hint
    Ref<Object> TutorialBomb;    // Editor. The grenade hint
    std::string activeTutorial;  // the type last shown; empty none
    Ref<Object> pulseObj;        // the hint now pulsing; empty none

    static constexpr float kSlowTimeScale = 0.2f;
    static constexpr float kRestScale = 0.9f;

    static void Reflect(TypeBuilder& t);

    // "start" or "bomb" slow the game and pulse their hint; any other type
    // shows the manager and nothing more.
    void ShowTutorial(const std::string& type);
    // The first shot: full speed again and the hint hidden. Nothing while no
    // hint is shown, so later shots never touch the time scale.
    void CloseTutorial();
    void Pulse();
    void KillPulse();
};

}  // namespace ravel::game
