#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::city {

// The city screen.
void Build(MainSceneLayers& scene);

// The city map, built by name ("City").
void RegisterTemplates();

}  // namespace ravel::content::city
