#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::safehouse {

// The safe-house screens and the idle-income timers.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::safehouse
