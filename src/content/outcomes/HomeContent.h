#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::outcomes {

// The home hub's screen, hidden: the choice panel (the prompt and the two
// survivor buttons) and the survivors' speech bubbles, in scene units. Wires
// Core.home.
void BuildHome(MainSceneLayers& scene);

}  // namespace ravel::content::outcomes
