#include "game/level/LevelRunner.h"

#include "engine/core/World.h"
#include "game/combat/Boss.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

// The boss's chest after the boss street: it drops onto the vehicle, is opened
// for an advert or declined, and the road ends on the city screen.

namespace ravel::game {

// Stand-ins until the chest is built: the chest is skipped and the road ends
// as a declined chest ends it.
void LevelRunner::PopTreasure() {
    standin::Say("LevelRunner", "PopTreasure");
    EndTreasure();
}

void LevelRunner::ShakeTreasure() { standin::Say("LevelRunner", "ShakeTreasure"); }

void LevelRunner::EndTreasure() {
    standin::Say("LevelRunner", "EndTreasure");
    CancelInvoke(&LevelRunner::ShakeTreasure);
    if (zombieBoss) Destroy(&zombieBoss->object());
    gv::core->OpenCity(true, false);
    pd::save();
}

void LevelRunner::EndTreasureNo() {
    standin::Say("LevelRunner", "EndTreasureNo");
    EndTreasure();
}

}  // namespace ravel::game
