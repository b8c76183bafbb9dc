#include "content/effects/EffectsContent.h"

#include "content/kit/Widgets.h"
#include "game/core/Core.h"
#include "game/effects/CamShakeSimple.h"
#include "game/effects/EndSpeech.h"
#include "game/effects/MessageManager.h"
#include "game/effects/SpawnOverlay.h"
#include "game/effects/TutorialManager.h"

namespace ravel::content::effects {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.camShake = kit::Part<CamShakeSimple>(&scene.services);
    core.tutorialManager = kit::Part<TutorialManager>(&scene.services);
    core.endSpeech = kit::Part<EndSpeech>(&scene.screens);
    core.messageManager = kit::Part<MessageManager>(&scene.screens);
    core.spawn = kit::Part<SpawnOverlay>(&scene.screens);
}

}  // namespace ravel::content::effects
