#include "game/loot/Treasure.h"

#include "game/core/StandInLog.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game {

void Treasure::Reflect(TypeBuilder& t) {
    t.Reference("treasureCap", &Treasure::treasureCap).Reference("runner", &Treasure::runner);
}

// Stand-in until the chest is built: logs the call.
void Treasure::Open() { standin::Say("Treasure", "Open"); }

}  // namespace ravel::game
