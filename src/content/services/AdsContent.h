#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::services {

// What the player sees of adverts: the bottom banner, the full-screen advert
// with its countdown and close button, and the notice that no rewarded advert
// is ready, all over every screen; and the announcement ribbon over the game.
void BuildAds(MainSceneLayers& scene);

}  // namespace ravel::content::services
