#pragma once
#include "content/MainSceneLayers.h"

namespace ravel {
class Object;
}

namespace ravel::content::safehouse {

// The intake screen (Core's safeHouse) and the full-house popup over it
// (Core's fullSafe), both hidden until a road ends at the safe house.
void BuildIntake(MainSceneLayers& scene);
// The intake's room, the template "SafeHouse3D".
Object* BuildSafeHouse3D(Object& parent);

}  // namespace ravel::content::safehouse
