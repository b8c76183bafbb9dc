#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::effects {

// Camera shake, the tutorial hint, messages, end speech and the spawn overlay.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::effects
