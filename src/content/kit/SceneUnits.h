#pragma once
#include "engine/math/Vec2.h"
#include "engine/ui/CanvasScale.h"

namespace ravel {
class Object;
}

namespace ravel::kit {

// Two unit systems meet on the game's screens, and screens type the game's
// numbers in whichever one the game gives them:
//
// - Canvas units: the screen-space canvas is laid out on the 1242 x 2688
//   portrait reference (CanvasScale). Fly-ins from (0, -547) to (269, 1245),
//   damage numbers rising 200 and the crosshair's limits are canvas units.
//
// - Scene units: most screens were laid out as small objects in front of the
//   camera, where the whole screen is one unit wide. Their texts sit at scale
//   0.015, the advert ribbon at x +-0.4, the grab marker sweeps +-0.205, a
//   screen's bottom block hides at y -0.425.
//
// A screen laid out in scene units hangs its parts under SceneRoot(): an object
// at the canvas centre whose scale is kCanvasUnitsPerSceneUnit, so that one
// scene unit is the reference width. Positions, scales and their tweens then go
// in as the game writes them. Under a scene root, place parts by position
// (relative to the screen's centre); anchors there would read the canvas's
// rectangle, which is in canvas units.
//
// Texts: a label's font size is in its own local units. Under a scene root a
// text at scale kTextScale with font size kSceneFontSize is kBodyTextSize
// canvas units high, the game's normal text; scale 0.03 doubles it, and a
// tween of the scale from 0 to 0.015 pops it in, as written.
inline constexpr float kCanvasUnitsPerSceneUnit = CanvasScale::kReference.x;
inline constexpr float kTextScale = 0.015f;
inline constexpr float kBodyTextSize = 64;  // canvas units
inline constexpr float kSceneFontSize = kBodyTextSize / (kTextScale * kCanvasUnitsPerSceneUnit);

// A position typed in scene units, in canvas units.
constexpr Vec2 SceneToCanvas(Vec2 scene) { return scene * kCanvasUnitsPerSceneUnit; }

// The root of a screen laid out in scene units, under a canvas or an element
// of one: at the parent's origin, scaled so that its children's numbers are
// scene units.
Object* SceneRoot(const char* name, Object* parent);

}  // namespace ravel::kit
