#include "content/level/LevelContent.h"

#include "content/kit/Widgets.h"
#include "game/core/Core.h"
#include "game/level/Runner_SceneManager.h"

namespace ravel::content::level {

void Build(MainSceneLayers& scene) { scene.core.sceneManager = kit::Part<game::Runner_SceneManager>(&scene.services); }

}  // namespace ravel::content::level
