#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::level {

// The street's scenery machinery.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::level
