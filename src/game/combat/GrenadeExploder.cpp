#include "game/combat/GrenadeExploder.h"

#include "game/core/StandInLog.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"

namespace ravel::game {

void GrenadeExploder::Explode() {
    standin::Say("GrenadeExploder", "Explode");
    LevelRunner* street = LevelRunner::Current();
    if (street && zomb) street->GrenadeExplodedZomb(*zomb);
}

}  // namespace ravel::game
