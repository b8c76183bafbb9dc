#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// A zombie the boss throws. Stand-in: only what its hit boxes call.
class TossedZombie : public Component {
    RAVEL_COMPONENT(TossedZombie)
public:
    // Filled in by the work on the boss fight; logs the call meanwhile.
    void HitMe(const Vec3& /*position*/, bool isHead) { standin::Say("TossedZombie", "HitMe", isHead); }
};

}  // namespace ravel::game
