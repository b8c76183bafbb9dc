#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::level {

// The street's scenery machinery.
void Build(MainSceneLayers& scene);

// The level subsystem's templates: the street pieces, the vehicles, and the
// street template ("Level6"), a root with Level and its LevelRunner.
void RegisterTemplates();

}  // namespace ravel::content::level
