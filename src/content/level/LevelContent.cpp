#include "content/level/LevelContent.h"

#include "content/level/StreetContent.h"
#include "content/level/VehicleContent.h"
#include "content/level/ZombieContent.h"
#include "engine/core/Templates.h"
#include "game/core/Level.h"
#include "game/level/LevelRunner.h"

namespace ravel::content::level {

void Build(MainSceneLayers& scene) { BuildStreetScenery(scene); }

void RegisterTemplates() {
    RegisterStreetTemplates();
    RegisterVehicleTemplates();
    zombies::RegisterTemplates();
    Templates::Register("Level6", [](Object& holder) {
        Object* root = Object::Create("Level6", &holder);
        root->AddComponent<game::Level>();
        root->AddComponent<game::LevelRunner>();
        return root;
    });
}

}  // namespace ravel::content::level
