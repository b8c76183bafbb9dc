#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::core {

// The HUD (money, the grenade button), the white flash, the level manager and
// the developer tools.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::core
