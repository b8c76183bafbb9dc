/*
 * Connects the loot screens and templates to the rest of the game: Build makes the screens under
 * the scene's screens layer, and RegisterTemplates ties names to builder functions for objects
 * made on demand.
 */
#include "content/loot/LootContent.h"

#include "content/kit/Widgets.h"
#include "content/loot/GunModels.h"
#include "content/loot/GunShopContent.h"
#include "content/loot/LootScreens.h"
#include "content/loot/StorageContent.h"
#include "content/loot/TreasureContent.h"
#include "engine/core/Templates.h"
#include "game/controller/Core.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/OfferPopup.h"

namespace ravel::content::loot {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    Object* s = &scene.screens;
    BuildGunShop(scene);
    BuildStorage(scene);
    // The popup builders return their component, so Core's pointer is set here; BuildGunShop sets
    // its own.
    core.offer = BuildOfferPopup(*s);
    core.elite = BuildElitePopup(*s);
    BuildGenericGift(scene);
    BuildTreasureUI(scene);
}

void RegisterTemplates() {
    // BuildGunShop3D instantiates this name and leaves a stand empty if it gets nothing back.
    Templates::Register("GunContainer", BuildGunContainer);
    Templates::Register("StorageShop", BuildStorageShop);
    Templates::Register("Treasure", BuildTreasure);
    Templates::Register("GunShop3D", BuildGunShop3D);
    Templates::Register("GunMenu", BuildGunsMenu);
}

}  // namespace ravel::content::loot
