#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The giant zombie of a boss street. Stand-in: only what its hit boxes call.
class Boss : public Component {
    RAVEL_COMPONENT(Boss)
public:
    bool isAmong = false;      // has the "among" look: its street's zombies are of that kind
    bool isDestroyed = false;  // the finishing shot has started, or the boss has exploded

    // Filled in by the work on the boss fight; logs the call meanwhile.
    void HitMe(const Vec3& /*position*/, bool isHead, bool cameraBullet) {
        standin::Say("Boss", "HitMe", isHead, cameraBullet);
    }
    // The boss's stunned look, scheduled by the finishing shot.
    void ShowGoogly() { standin::Say("Boss", "ShowGoogly"); }
};

}  // namespace ravel::game
