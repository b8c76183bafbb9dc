/*
 * Gives Core its Ads and MaxMediation components and two covers, left inactive until something
 * shows them through Core's pointers, and builds the prompts, store and advert content around
 * them.
 */
#include "content/services/ServicesContent.h"

#include "content/kit/Widgets.h"
#include "content/services/AdsContent.h"
#include "content/services/PromptsContent.h"
#include "content/services/StoreContent.h"
#include "engine/ui/Image.h"
#include "game/controller/Core.h"
#include "game/services/Ads.h"
#include "game/services/MaxMediation.h"

namespace ravel::content::services {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.adsRef = kit::Part<Ads>(&scene.services);
    core.Max = kit::Part<MaxMediation>(&scene.services);

    Object* s = &scene.screens;
    BuildPrompts(scene);

    // Black while an advert shows; dimmed while a purchase runs. Both take the pointer.
    Object* blackness = &kit::Cover("Blackness", &scene.overlay, Color::Black(), true)->object();
    blackness->SetActive(false);
    core.blackness = blackness;
    Object* processing = &kit::Cover("Processing", &scene.overlay, kit::palette::kDim, true)->object();
    processing->SetActive(false);
    core.processing = processing;
    // Comes after the covers because the store's confirm dialog joins them in scene.overlay and
    // has to end up above Processing.
    BuildStore(scene);
    BuildAds(scene);
}

}  // namespace ravel::content::services
