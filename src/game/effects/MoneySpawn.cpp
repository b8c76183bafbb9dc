/*
 * Credits the gold before the counter is refreshed, so the refresh runs with the new total, and
 * leaves destruction to a delayed call.
 */
#include "game/effects/MoneySpawn.h"

#include "engine/core/World.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

void MoneySpawn::FireMoney() {
    gv::AddGold(kGold);
    if (gv::core) gv::core->UpdateCoins();
    Invoke(&MoneySpawn::FinishDestroy, 0.9f);
}

void MoneySpawn::FinishDestroy() { Destroy(&object()); }

}  // namespace ravel::game
