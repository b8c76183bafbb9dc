#include "content/loot/LootContent.h"

#include "content/kit/Widgets.h"
#include "content/loot/GunModels.h"
#include "content/loot/LootScreens.h"
#include "engine/core/Templates.h"
#include "game/controller/Core.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/GenericGift.h"
#include "game/loot/GunShopUI.h"
#include "game/loot/OfferPopup.h"
#include "game/loot/StorageUI.h"

namespace ravel::content::loot {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    Object* s = &scene.screens;
    core.gunShop = kit::Part<GunShopUI>(s);
    core.storageShop = kit::Part<StorageUI>(s);
    core.offer = BuildOfferPopup(*s);
    core.elite = BuildElitePopup(*s);
    core.genericGift = kit::Part<GenericGift>(s);
}

void RegisterTemplates() {
    Templates::Register("GunContainer", BuildGunContainer);
    Templates::Register("GunMenu", BuildGunsMenu);
}

}  // namespace ravel::content::loot
