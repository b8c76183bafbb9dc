#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The HUD's ammunition meter. Stand-in: what the gun and the street call.
class BulletMeter : public Component {
    RAVEL_COMPONENT(BulletMeter)
public:
    // Filled in by the work on the guns; logs the call meanwhile.
    void MakeBullets(int amt, bool isLaser) { standin::Say("BulletMeter", "MakeBullets", amt, isLaser); }
    void SetCount(int amt) { standin::Say("BulletMeter", "SetCount", amt); }
    void BeginReload() { standin::Say("BulletMeter", "BeginReload"); }
    void CancelReload() { standin::Say("BulletMeter", "CancelReload"); }
};

}  // namespace ravel::game
