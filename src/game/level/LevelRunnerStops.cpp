#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/loot/GunShopGame.h"
#include "game/loot/GunShopUI.h"
#include "game/loot/StorageUI.h"
#include "game/safehouse/SafeHouseUI.h"

// The stops at a road's end: the gun shop, the storage and the safe house. The
// building slides in beside the stopping vehicle, the camera turns to it and
// the stop's screen opens.

namespace ravel::game {

namespace {

// Where the building stands beside the stopped vehicle, and where it slides in from.
constexpr Vec3 kBuildingPosition{0.39f, -5.01f, 7.87f};
constexpr Vec3 kBuildingRotation{0, 180, 0};
constexpr float kSlideFromX = 20;
constexpr float kSlideSeconds = 3;
// The camera rig's poses in front of the building.
constexpr Vec3 kShopCameraPosition{6.53f, -2.36f, -8.72f};
constexpr Vec3 kShopCameraRotation{1.379f, 181.147f, 2.725f};
constexpr Vec3 kSafeHouseCameraPosition{8.98f, -1.24f, -7.1f};
constexpr Vec3 kSafeHouseCameraRotation{1.568f, 180.177f, 4.067f};
constexpr float kCameraSeconds = 1.5f;
constexpr float kOpenAfter = 1.5f;

}  // namespace

LevelRunner::Stop LevelRunner::StopNow() {
    // The ribbon over the hub names the stop in this order, so the street opens that one.
    if (gv::isGunShop == 1) return Stop::GunShop;
    if (gv::isSafeHouse == 1) return Stop::SafeHouse;
    if (gv::isStorage == 1) return Stop::Storage;
    return Stop::None;
}

void LevelRunner::EnterGunShop() {
    if (gunShop) return;  // the building is already on its way
    const Stop stop = StopNow();
    // One stop a road's end: the flags of the others are put down.
    gv::isGunShop = stop == Stop::GunShop ? 1 : 0;
    gv::isSafeHouse = stop == Stop::SafeHouse ? 1 : 0;
    gv::isStorage = stop == Stop::Storage ? 1 : 0;
    Log::Info("ENTER STOP: " + std::string(stop == Stop::GunShop     ? "gunShop"
                                           : stop == Stop::SafeHouse ? "safeHouse"
                                           : stop == Stop::Storage   ? "storage"
                                                                     : "none"));
    Core* core = gv::core;
    Object* made = nullptr;
    if (core) {
        made = core->Instant(stop == Stop::SafeHouse ? "SafeHouse" : "GunShop", &object(), kBuildingPosition,
                             Vec3::One(), kBuildingRotation);
        // Without a building of its own the safe house stops at the shop's.
        if (!made && stop == Stop::SafeHouse)
            made = core->Instant("GunShop", &object(), kBuildingPosition, Vec3::One(), kBuildingRotation);
    }
    if (made) {
        made->SetActive(true);
        gunShop = made->GetComponent<GunShopGame>();
        if (gunShop) gunShop->ConfigureMe();
        Vec3 from = kBuildingPosition;
        from.x = kSlideFromX;
        made->transform().SetLocalPosition(from);
        Tweens::MoveLocalX(*made, kBuildingPosition.x, kSlideSeconds).SetEase(Ease::OutQuad);
    }
    Invoke(&LevelRunner::GunShopCameraMove, kSlideSeconds);
    if (Runner_SceneManager* scenery = Scenery()) scenery->ClearSidesAll();
}

void LevelRunner::GunShopCameraMove() {
    const Stop stop = StopNow();
    if (stop == Stop::SafeHouse)
        MoveCamera(kSafeHouseCameraPosition, kSafeHouseCameraRotation, kCameraSeconds, true, Ease::InOutQuad);
    else MoveCamera(kShopCameraPosition, kShopCameraRotation, kCameraSeconds, true, Ease::InOutQuad);
    Core* core = gv::core;
    if (core) {
        // Exactly one screen: the stop the building was made for.
        switch (stop) {
            case Stop::GunShop:
                if (core->gunShop) core->gunShop->Invoke(&GunShopUI::Open, kOpenAfter);
                break;
            case Stop::Storage:
                if (core->storageShop) core->storageShop->Invoke(&StorageUI::Open, kOpenAfter);
                break;
            case Stop::SafeHouse:
                if (core->safeHouse) core->safeHouse->Invoke(&SafeHouseUI::Open, kOpenAfter);
                break;
            case Stop::None:
                break;
        }
    }
    gv::CountUp(pd::saveData().bossCounter);
}

void LevelRunner::EndGunShop() {
    Tweens::Cancel(object());
    if (gunShop) gunShop->object().SetActive(false);
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
    if (Runner_SceneManager* scenery = Scenery()) scenery->OnSides();
}

}  // namespace ravel::game
