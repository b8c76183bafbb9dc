#include "content/combat/CombatContent.h"

#include "content/kit/Widgets.h"
#include "game/combat/TouchDragger.h"
#include "game/core/Core.h"

namespace ravel::content::combat {

void Build(MainSceneLayers& scene) { scene.core.touchDragger = kit::Part<game::TouchDragger>(&scene.services); }

}  // namespace ravel::content::combat
