#pragma once
#include "engine/core/Component.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/StandInLog.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

// Storage chests. Stand-in: the shell holds a reference to it and the buttons call it.
class StorageUI : public Component {
    RAVEL_COMPONENT(StorageUI)
public:
    static void Reflect(TypeBuilder& t) { t.Method("Open", &StorageUI::Open); }

    // The stop at the storage, until its chests are built: the road is
    // counted and the city screen opens, as the storage's closing will do.
    void Open() {
        standin::Say("StorageUI", "Open");
        SaveData& sd = pd::saveData();
        sd.currentStreet += 1;
        sd.totalStreetCount += 1;
        sd.cityProgress += 1;
        gv::core->OpenCity(true, false);
        pd::save();
    }
    // Filled in by the work on this screen; log the call meanwhile.
    void SelectedChest(int rawID) { standin::Say("StorageUI", "SelectedChest", rawID); }
    void NoThanksSelected() { standin::Say("StorageUI", "NoThanksSelected"); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void GiveReward() { standin::Say("StorageUI", "GiveReward"); }
};

}  // namespace ravel::game
