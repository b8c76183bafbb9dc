#include "content/TemplateRegistry.h"

#include "content/city/CityContent.h"
#include "content/level/ZombieContent.h"

namespace ravel::content {

void RegisterTemplates() {
    // Builders are plain code, the same for every world: register them once.
    static const bool registered = [] {
        city::RegisterTemplates();
        level::zombies::RegisterTemplates();
        return true;
    }();
    (void)registered;
}

}  // namespace ravel::content
