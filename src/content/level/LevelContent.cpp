#include "content/level/LevelContent.h"

#include "content/kit/Widgets.h"
#include "engine/core/Templates.h"
#include "game/core/Core.h"
#include "game/core/Level.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"

namespace ravel::content::level {

void Build(MainSceneLayers& scene) { scene.core.sceneManager = kit::Part<game::Runner_SceneManager>(&scene.services); }

void RegisterTemplates() {
    Templates::Register("Level6", [](Object& holder) {
        Object* root = Object::Create("Level6", &holder);
        root->AddComponent<game::Level>();
        root->AddComponent<game::LevelRunner>();
        return root;
    });
}

}  // namespace ravel::content::level
