#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::loot {

// The gun shop, storage, offer, elite and gift screens.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::loot
