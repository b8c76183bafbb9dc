#pragma once

namespace ravel {
class Object;
}

namespace ravel::game {
class BulletMeter;
class Reloader;
}  // namespace ravel::game

// The HUD's ammunition: the meter at the bottom left and the reload panel
// across the lower middle, both laid out in scene units.
namespace ravel::content::combat {

// The meter with its icon template (one look per ammoImage, child 1 of each
// look the loaded round) and the laser's energy meter, hidden.
game::BulletMeter* BuildBulletMeter(Object& hud);

// The reload panel, hidden: its bar, the "reloading" text and the button
// "tapReload" under them.
game::Reloader* BuildReloader(Object& hud);

}  // namespace ravel::content::combat
