#include "content/level/LevelContent.h"

#include "content/level/StreetContent.h"

namespace ravel::content::level {

void Build(MainSceneLayers& scene) { BuildStreetScenery(scene); }

}  // namespace ravel::content::level
