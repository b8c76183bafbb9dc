#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::outcomes {

// The rescue at a street's end: the grab meter on the HUD, the moral question
// and the rescue scene.
void BuildRescue(MainSceneLayers& scene);

}  // namespace ravel::content::outcomes
