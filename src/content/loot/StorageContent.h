#pragma once
#include "content/MainSceneLayers.h"

namespace ravel {
class Object;
}

// The storage stop: its screen over the HUD and the storage room it opens
// over, a template made at opening.
namespace ravel::content::loot {

// The storage screen, hidden, wired on Core as storageShop.
void BuildStorage(MainSceneLayers& scene);

// "StorageShop": a storage room, its floor at the root, with six supply crates
// in two rows on it (the back row first, left to right), each with its prize
// models and its sparks.
Object* BuildStorageShop(Object& holder);

}  // namespace ravel::content::loot
