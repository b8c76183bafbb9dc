#pragma once

namespace ravel {
class Object;
class Text;
struct Color;
struct Vec2;
}  // namespace ravel

namespace ravel::game {
class ElitePopup;
class GunContainer;
class OfferPopup;
}  // namespace ravel::game

// The loot screens laid out in scene units (kit/SceneUnits.h): the offer and
// elite popups, and the guns menu's template.
namespace ravel::content::loot {

// The offer card over the street and the elite notice over the city screen,
// each hidden, as children of screens (OfferContent.cpp).
game::OfferPopup* BuildOfferPopup(Object& screens);
game::ElitePopup* BuildElitePopup(Object& screens);

// The template "GunMenu": the whole-screen menu of the thirteen guns (GunsMenuContent.cpp).
Object* BuildGunsMenu(Object& parent);

// A label in scene units at the game's text scale: width and height in scene
// units, em times the body text high.
Text* SceneLabel(const char* name, Object* parent, float em, Vec2 size, Vec2 at, const Color& color);

// A copy of the model row "GunContainer" under parent at `at`, each model
// centred and scaled to fit a box of `fit` scene units (its length across,
// its height up), the muzzle to the right and turned a little toward the viewer.
game::GunContainer* ShowcaseGuns(Object* parent, Vec2 at, Vec2 fit);

}  // namespace ravel::content::loot
