#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Vehicle menu. Stand-in: the shell holds a reference to it and the buttons call it.
class VehicleMenu : public Component {
    RAVEL_COMPONENT(VehicleMenu)
public:
    // Filled in by the work on this screen; log the call meanwhile.
    void Open() { standin::Say("VehicleMenu", "Open"); }
    void Close() { standin::Say("VehicleMenu", "Close"); }
    void PurchaseVehicle() { standin::Say("VehicleMenu", "PurchaseVehicle"); }
    void RewardVehicle() { standin::Say("VehicleMenu", "RewardVehicle"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void RewardGiven() { standin::Say("VehicleMenu", "RewardGiven"); }
};

}  // namespace ravel::game
