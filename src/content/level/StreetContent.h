#pragma once
#include <string>
#include <vector>

#include "content/MainSceneLayers.h"

namespace ravel::content::level {

// The street's scenery: the road pieces of the treadmill ("StreetChunk_0" ...),
// each with its road, pavements, buildings on both sides, side decorations and a
// sky backdrop, and the treadmill itself in the main scene (Core::sceneManager).
void RegisterStreetTemplates();
void BuildStreetScenery(MainSceneLayers& scene);

// The piece templates in the order the treadmill lays them.
const std::vector<std::string>& StreetChunkNames();

}  // namespace ravel::content::level
