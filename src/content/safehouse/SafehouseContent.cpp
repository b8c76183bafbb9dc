#include "content/safehouse/SafehouseContent.h"

#include "content/kit/Widgets.h"
#include "game/core/Core.h"
#include "game/safehouse/FullSafePopup.h"
#include "game/safehouse/SafeHouseLiveUI.h"
#include "game/safehouse/SafeHouseUI.h"
#include "game/safehouse/TimerManager.h"

namespace ravel::content::safehouse {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.timers = kit::Part<TimerManager>(&scene.services);
    Object* info = Object::Create("SafeHouseInfo", &scene.screens);
    info->SetActive(false);
    core.safeHouseInfo = info;
    core.safeHouse = kit::Part<SafeHouseUI>(&scene.screens);
    core.safeHouseLive = kit::Part<SafeHouseLiveUI>(&scene.screens);
    core.fullSafe = kit::Part<FullSafePopup>(&scene.screens);
}

}  // namespace ravel::content::safehouse
