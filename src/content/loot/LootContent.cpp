#include "content/loot/LootContent.h"

#include "content/kit/Widgets.h"
#include "content/loot/GunModels.h"
#include "content/loot/GunShopContent.h"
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
    core.offer = kit::Part<OfferPopup>(s);
    core.offer->object().SetActive(false);  // closed until offered: the zombies wait while it shows
    core.elite = kit::Part<ElitePopup>(s);
    BuildGenericGift(scene);
    BuildTreasureUI(scene);
}

void RegisterTemplates() {
    Templates::Register("GunContainer", BuildGunContainer);
    Templates::Register("StorageShop", BuildStorageShop);
    Templates::Register("Treasure", BuildTreasure);
    Templates::Register("GunShop3D", BuildGunShop3D);
}

}  // namespace ravel::content::loot
