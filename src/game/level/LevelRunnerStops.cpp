#include "game/level/LevelRunner.h"

// The stops at a road's end: the gun shop, the storage and the safe house. The
// building slides in beside the stopping vehicle, the camera turns to it and
// the stop's screen opens.

namespace ravel::game {

// Stand-ins until the stops are built: each logs the call.
void LevelRunner::EnterGunShop() { standin::Say("LevelRunner", "EnterGunShop"); }
void LevelRunner::GunShopCameraMove() { standin::Say("LevelRunner", "GunShopCameraMove"); }
void LevelRunner::EndGunShop() { standin::Say("LevelRunner", "EndGunShop"); }

}  // namespace ravel::game
