#pragma once
#include <vector>

#include "content/MainSceneLayers.h"
#include "engine/core/Ref.h"

namespace ravel {
class Object;
class ParticleSystem;
}  // namespace ravel

namespace ravel::game {
class GrenadePiece;
}

// What the player's grenade and the bomber's bomb are drawn with, and the
// HUD's grenade button.
namespace ravel::content::combat {

// The HUD's grenade button (Core's bombButton, type "throwBomb"), hidden: the
// grenade, its charge cover and the tutorial's pointer, at the bottom right.
void BuildGrenadeButton(MainSceneLayers& scene);

// Debris templates under parent, inactive: flesh chunks of one, two and three
// material slots, each with a rigid body.
std::vector<Ref<game::GrenadePiece>> BuildGrenadePieces(Object& parent);

// The blast's fireball and smoke at parent's origin, lifted by y; plays once when told.
ParticleSystem* BuildGrenadeBurst(Object& parent, float y);

// The scorch mark on the ground at parent's origin, radius units wide, hidden;
// it carries the DelayDestroyer that removes it.
Object* BuildScorchMark(Object& parent, float radius);

}  // namespace ravel::content::combat
