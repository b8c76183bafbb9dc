#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"
#include "game/level/MiniCar.h"

namespace ravel::game {

// City map. Stand-in: only what the shell calls.
class City : public Component {
    RAVEL_COMPONENT(City)
public:
    bool driving = false;  // the player holds the drive button
    Ref<MiniCar> vehicle;  // the car on the map

    static void Reflect(TypeBuilder& t) { t.Reference("vehicle", &City::vehicle); }

    // Filled in by the work on this screen; logs the call meanwhile.
    void Open(bool isComplete, bool isFirst) { standin::Say("City", "Open", isComplete, isFirst); }
};

}  // namespace ravel::game
