#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The street's grenade. Stand-in: what the zombies, the street and the grenade
// button call; the work on the grenade fills it in.
class Grenade : public Component {
    RAVEL_COMPONENT(Grenade)
public:
    bool bombUsed = false;  // the grenade of this street has been thrown
    Ref<Object> bomb;       // the grenade shown in the player's reach

    static void Reflect(TypeBuilder& t) { t.Reference("bomb", &Grenade::bomb); }

    // Filled in by the work on the grenade; logs the call meanwhile.
    void ResetBomb() { standin::Say("Grenade", "ResetBomb"); }
    void FillBomb() { standin::Say("Grenade", "FillBomb"); }
    void MaxBomb() { standin::Say("Grenade", "MaxBomb"); }
    void ShowTutorial() { standin::Say("Grenade", "ShowTutorial"); }
    void EndTutorial() { standin::Say("Grenade", "EndTutorial"); }
    void Throw() { standin::Say("Grenade", "Throw"); }
};

}  // namespace ravel::game
