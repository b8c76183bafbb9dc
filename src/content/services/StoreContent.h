#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::services {

// The discounted remove-adverts offer (a screen) and the store's confirm
// dialog (over the processing cover, which must be built before it).
void BuildStore(MainSceneLayers& scene);

}  // namespace ravel::content::services
