#pragma once
#include "content/MainSceneLayers.h"

namespace ravel {
class Object;
}

// The boss's chest, its screen on the HUD and the gift popup.
namespace ravel::content::loot {

// The chest the boss leaves ("Treasure"): hidden until the street runner drops it.
Object* BuildTreasure(Object& holder);
// The chest's screen (MainUI's treasure) and the gift popup (Core's genericGift).
void BuildTreasureUI(MainSceneLayers& scene);
void BuildGenericGift(MainSceneLayers& scene);

}  // namespace ravel::content::loot
