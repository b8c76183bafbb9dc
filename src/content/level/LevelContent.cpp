/*
 * Fans two calls out to the level's parts: one fills the main scene, the other registers named
 * builders for objects made later.
 */
#include "content/level/LevelContent.h"

#include "content/level/BossContent.h"
#include "content/level/ShopBuildingContent.h"
#include "content/level/StreetContent.h"
#include "content/level/StreetTemplate.h"
#include "content/level/VehicleContent.h"
#include "content/level/ZombieContent.h"
#include "engine/core/Templates.h"

namespace ravel::content::level {

void Build(MainSceneLayers& scene) {
    // The street's manager lays its pieces by name as it wakes in here, so RegisterTemplates must
    // have run first.
    BuildStreetScenery(scene);
    boss::Build(scene);
}

void RegisterTemplates() {
    RegisterStreetTemplates();
    RegisterVehicleTemplates();
    zombies::RegisterTemplates();
    boss::RegisterTemplates();
    Templates::Register("Level6", BuildStreetTemplate);
    RegisterShopBuildingTemplates();
}

}  // namespace ravel::content::level
