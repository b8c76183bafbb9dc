#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::outcomes {

// The screens of a street's end: grab and question, level complete, retry, next, home.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::outcomes
