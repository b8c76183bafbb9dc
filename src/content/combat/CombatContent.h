#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::game {
class AutoAimToggle;
}

namespace ravel::content::combat {

// The touch aimer: the playing field's touch area under every other HUD
// element, with the crosshair; the ammunition meter, the reload panel and
// the grenade button over it.
void Build(MainSceneLayers& scene);

// The auto-aim switch, for the city screen: a track and its knob, under a
// parent whose units are scene units (a SceneRoot), centred at its origin.
game::AutoAimToggle* BuildAutoAimToggle(Object& parent);

}  // namespace ravel::content::combat
