#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Damage vignette. Stand-in: the shell holds a reference to it and the street opens or closes it.
class DamageFader : public Component {
    RAVEL_COMPONENT(DamageFader)
public:
    // Filled in by the work on the outcomes; log the call meanwhile.
    void Open() { standin::Say("DamageFader", "Open"); }
    void Close() { standin::Say("DamageFader", "Close"); }
    // Each physics step while the vehicle is the runner: logs its first call only.
    void SetFade() {
        if (saidFade_) return;
        saidFade_ = true;
        standin::Say("DamageFader", "SetFade");
    }

private:
    bool saidFade_ = false;
};

}  // namespace ravel::game
