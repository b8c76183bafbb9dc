#include "content/core/CoreContent.h"

#include "content/kit/Widgets.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/DebugMenu.h"
#include "game/core/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/ScreenRecorder.h"

namespace ravel::content::core {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.levelManager = kit::Part<LevelManager>(&scene.services);
    core.recorder = kit::Part<ScreenRecorder>(&scene.services);

    auto* mainUI = scene.hud.AddComponent<MainUI>();
    mainUI->money = kit::Part<MoneyUI>(&scene.hud);
    core.mainUI = mainUI;
    core.bombButton = Object::Create("BombButton", &scene.hud);

    core.debugMenu = kit::Part<DebugMenu>(&scene.screens);
    // Invisible until gv::Flash, and never in the pointer's way.
    core.Flash = kit::Cover("Flash", &scene.flash, Color{1, 1, 1, 0}, false);
}

}  // namespace ravel::content::core
