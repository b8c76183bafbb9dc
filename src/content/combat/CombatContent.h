#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::combat {

// The touch aimer.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::combat
