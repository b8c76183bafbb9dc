#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::localization {

// The language screen.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::localization
