#pragma once
#include "content/MainSceneLayers.h"

namespace ravel {
class Object;
}

// The gun shop: its screen (Core's gunShop) and the counter scene it makes
// when it opens (the template "GunShop3D").
namespace ravel::content::loot {

void BuildGunShop(MainSceneLayers& scene);

// The counter, its two stands and the clerk, in world axes: the street camera's
// pose looks at it along +z from in front of it.
Object* BuildGunShop3D(Object& parent);

}  // namespace ravel::content::loot
