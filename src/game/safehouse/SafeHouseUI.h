#pragma once
#include "engine/core/Component.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/StandInLog.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

// Safe-house intake. Stand-in: the shell holds a reference to it and the buttons call it.
class SafeHouseUI : public Component {
    RAVEL_COMPONENT(SafeHouseUI)
public:
    bool allowSelect = false;  // the intake offers its choice of job

    static void Reflect(TypeBuilder& t) { t.Method("Open", &SafeHouseUI::Open); }

    // The stop at the safe house, until the intake is built: the road is
    // counted and the city screen opens, as the intake's closing will do.
    void Open() {
        standin::Say("SafeHouseUI", "Open");
        SaveData& sd = pd::saveData();
        sd.currentStreet += 1;
        sd.totalStreetCount += 1;
        sd.cityProgress += 1;
        gv::core->OpenCity(true, false);
        pd::save();
    }

    // Filled in by the work on this screen; log the call meanwhile.
    void GiveBasic() { standin::Say("SafeHouseUI", "GiveBasic"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveReward() { standin::Say("SafeHouseUI", "GiveReward"); }
};

}  // namespace ravel::game
