#pragma once
#include <string>
#include <vector>

#include "content/MainSceneLayers.h"

namespace ravel::game {
class Runner_SceneManager;
}

namespace ravel::content::level {

// The street's scenery: the road pieces of the treadmill ("StreetChunk_0" ...),
// each with its road, pavements, buildings on both sides, side decorations and a
// sky backdrop, and the treadmill itself in the main scene (Core::sceneManager).
void RegisterStreetTemplates();
// The treadmill in the main scene, wired on Core, with the street's fog and sky.
void BuildStreetScenery(MainSceneLayers& scene);
// The treadmill alone, placed in the world as the street expects, under parent.
game::Runner_SceneManager* AddStreetScenery(Object& parent);

// The piece templates in the order the treadmill lays them.
const std::vector<std::string>& StreetChunkNames();

}  // namespace ravel::content::level
