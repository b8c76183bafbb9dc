/*
 * Puts the game's static state back one owner at a time, clearing the haptics lock and the two
 * DataManager hooks directly, so a second launch in the same process inherits none of it.
 */
#include "game/controller/FreshLaunch.h"

#include "game/core/DataManager.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelDetails.h"
#include "game/localization/Localizer.h"
#include "game/services/MaxMediation.h"
#include "game/services/StoreCore.h"

namespace ravel::game {

void FreshLaunch() {
    gv::Reset();
    pd::Reset();
    Localizer::Reset();
    LevelDetails::Reset();
    StoreCore::Reset();
    Util::vibrationIsLocked = false;
    MaxMediation::ResetStatics();
    DataManager::faultHook = nullptr;
    DataManager::clockHook = nullptr;
}

}  // namespace ravel::game
