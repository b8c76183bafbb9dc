#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::safehouse {

// The safe house's own screen (hidden until the city screen opens it), with
// its first-visit panel, and the room template "SafeHouseLive" it shows.
void BuildLiveScreen(MainSceneLayers& scene);
void RegisterLiveTemplates();

}  // namespace ravel::content::safehouse
