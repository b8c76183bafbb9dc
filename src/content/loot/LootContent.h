#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::loot {

// The gun shop, storage, offer, elite and gift screens.
void Build(MainSceneLayers& scene);

// The gun models, built by name ("GunContainer": the row of the thirteen), and
// the storage room ("StorageShop").
void RegisterTemplates();

}  // namespace ravel::content::loot
