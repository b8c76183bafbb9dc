#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::services {

// Adverts, review, reminders, the rating, survey, settings and discount popups, and the covers shown while an advert or a purchase runs.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::services
