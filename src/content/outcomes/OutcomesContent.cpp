#include "content/outcomes/OutcomesContent.h"

#include "content/kit/Widgets.h"
#include "game/core/Core.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/NextPopup.h"
#include "game/outcomes/Rescue.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/outcomes/SaveQuestion.h"

namespace ravel::content::outcomes {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    Object* s = &scene.screens;
    core.nextPopup = kit::Part<NextPopup>(s);
    core.retry = kit::Part<Retry>(s);
    core.retryReward = kit::Part<RetryReward>(s);
    core.levelComplete = kit::Part<LevelComplete>(s);
    core.home = kit::Part<Home>(s);
    core.damageFader = kit::Part<DamageFader>(s);
    core.saveQuestion = kit::Part<SaveQuestion>(s);
    // Built but not wired: Core.rescue is set only while the rescue scene is
    // open, because the street's aim and gun rules read a set one as a rescue
    // in progress.
    kit::Part<Rescue>(s);
}

}  // namespace ravel::content::outcomes
