#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The building of a stop at a road's end, made by the street runner beside the
// stopping vehicle (the templates "GunShop", for the gun shop and the storage,
// and "SafeHouse"): its signs, and the shutter and two doors that open to let
// the player in.
class GunShopGame : public Component {
    RAVEL_COMPONENT(GunShopGame)
public:
    static constexpr float kShutterOpenY = 3.82f;  // local y of the shutter rolled up
    static constexpr float kOpenDoorsAfter = 3.2f;

    Ref<Object> door;                // the shutter
    std::vector<Ref<Object>> doors;  // the two door leaves
    Ref<Text> signTxt;
    std::vector<Ref<Object>> signObjects;
    Ref<Object> storageSign;
    Ref<Object> gunShopSign;
    bool isSafeHouse = false;

    static void Reflect(TypeBuilder& t) {
        t.Reference("door", &GunShopGame::door)
            .References("doors", &GunShopGame::doors)
            .Reference("signTxt", &GunShopGame::signTxt)
            .References("signObjects", &GunShopGame::signObjects)
            .Reference("storageSign", &GunShopGame::storageSign)
            .Reference("gunShopSign", &GunShopGame::gunShopSign);
        t.Method("OpenDoors", &GunShopGame::OpenDoors)
            .Method("TurnOffDoor0", &GunShopGame::TurnOffDoor0)
            .Method("TurnOffDoor1", &GunShopGame::TurnOffDoor1);
    }

    // The sign of the stop shown; the gun shop and the storage open their doors 3.2 s later.
    void ConfigureMe();
    // The shutter rolls up; the door leaves swing away after it.
    void OpenDoors();
    void TurnOffDoor0();
    void TurnOffDoor1();
    void SetType(int /*id*/) {}
};

}  // namespace ravel::game
