#include "content/services/ServicesContent.h"

#include "content/kit/Widgets.h"
#include "content/services/AdsContent.h"
#include "content/services/StoreContent.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/services/Ads.h"
#include "game/services/GoogReview.h"
#include "game/services/MaxMediation.h"
#include "game/services/NotifyQuestion.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/SettingsPopup.h"
#include "game/services/SurveyPopup.h"

namespace ravel::content::services {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.adsRef = kit::Part<Ads>(&scene.services);
    core.Max = kit::Part<MaxMediation>(&scene.services);
    core.notifier = kit::Part<NotifyQuestion>(&scene.services);
    core.goog = kit::Part<GoogReview>(&scene.services);

    Object* s = &scene.screens;
    core.settingsPopup = kit::Part<SettingsPopup>(s);
    core.ratePopup = kit::Part<RatePopupChecker>(s);
    core.survey = kit::Part<SurveyPopup>(s);

    // Black while an advert shows; dimmed while a purchase runs. Both take the pointer.
    Object* blackness = &kit::Cover("Blackness", &scene.overlay, Color::Black(), true)->object();
    blackness->SetActive(false);
    core.blackness = blackness;
    Object* processing = &kit::Cover("Processing", &scene.overlay, kit::palette::kDim, true)->object();
    processing->SetActive(false);
    core.processing = processing;
    BuildStore(scene);
    BuildAds(scene);
}

}  // namespace ravel::content::services
