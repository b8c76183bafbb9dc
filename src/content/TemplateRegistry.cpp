#include "content/TemplateRegistry.h"

#include "content/city/CityContent.h"
#include "content/city/VehicleMenuContent.h"
#include "content/effects/EffectsContent.h"
#include "content/level/LevelContent.h"
#include "content/loot/LootContent.h"
#include "content/safehouse/SafehouseContent.h"

namespace ravel::content {

void RegisterTemplates() {
    // Builders are plain code, the same for every world: register them once.
    static const bool registered = [] {
        city::RegisterTemplates();
        city::RegisterVehicleMenu();
        effects::RegisterTemplates();
        level::RegisterTemplates();
        loot::RegisterTemplates();
        safehouse::RegisterTemplates();
        return true;
    }();
    (void)registered;
}

}  // namespace ravel::content
