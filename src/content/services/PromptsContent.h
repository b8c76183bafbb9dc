#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::services {

// The review request and the small popups around the game: the rating prompt,
// the survey, the settings popup with its switches (and the gear on the HUD that
// opens it) and the reminder question.
void BuildPrompts(MainSceneLayers& scene);

}  // namespace ravel::content::services
