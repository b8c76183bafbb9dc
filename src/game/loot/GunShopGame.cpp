/*
 * Dresses the building at a road's end: ConfigureMe picks the sign and schedules OpenDoors, which
 * raises the shutter and in turn schedules hiding the two leaves.
 */
#include "game/loot/GunShopGame.h"

#include "engine/tween/Tweens.h"
#include "game/core/gv.h"

namespace ravel::game {

void GunShopGame::ConfigureMe() {
    if (gunShopSign) gunShopSign->SetActive(false);
    if (storageSign) storageSign->SetActive(false);
    // A safe house keeps both signs hidden and schedules no doors here.
    if (gv::isSafeHouse == 1) return;
    if (gunShopSign) gunShopSign->SetActive(gv::isGunShop == 1);
    // The gun shop wins when both flags are 1.
    if (storageSign) storageSign->SetActive(gv::isGunShop != 1 && gv::isStorage == 1);
    Invoke(&GunShopGame::OpenDoors, kOpenDoorsAfter);
}

void GunShopGame::OpenDoors() {
    if (door) Tweens::MoveLocalY(*door, kShutterOpenY, 0.8f).SetEase(Ease::InQuad);
    // Both leaves are hidden before the 0.8 s shutter tween ends.
    Invoke(&GunShopGame::TurnOffDoor0, 0.6f);
    Invoke(&GunShopGame::TurnOffDoor1, 0.7f);
}

void GunShopGame::TurnOffDoor0() {
    if (!doors.empty() && doors[0]) doors[0]->SetActive(false);
}

void GunShopGame::TurnOffDoor1() {
    if (doors.size() > 1 && doors[1]) doors[1]->SetActive(false);
}

}  // namespace ravel::game
