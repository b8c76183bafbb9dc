#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::level {

// The street's scenery machinery.
void Build(MainSceneLayers& scene);

// The level subsystem's templates: the street pieces, the vehicles, the
// zombies, and the street template ("Level6", see StreetTemplate.h).
void RegisterTemplates();

}  // namespace ravel::content::level
