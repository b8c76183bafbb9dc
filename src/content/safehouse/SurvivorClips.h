#pragma once
#include <memory>

#include "engine/render/AnimatorController.h"

namespace ravel::content::safehouse {

// The animator states of the survivor models: every state a figure's modes
// play ("Run", "Sit", "Crying", "Chest", "Die", "Fall", "Cheer", "Cheer 1",
// "Walking", "Walk", "Standing", "StandingBaby", "Happy", "Sad", the leap
// aboard "Jump" and the city screen's "Dance"), as clips of the parts the model
// builders name.

// A person's parts, below the figure: "Rig/Hips" (bob and lean),
// "Rig/Hips/Legs/LegL|LegR", "Rig/Hips/Upper/ArmL|ArmR". hipHeight is the
// standing height of the hips in rig units. A carrier holds a baby in both arms
// whatever the legs do.
struct PersonGait {
    float hipHeight = 0.9f;
    float stride = 1;  // leg and arm swing, times an adult's
    float tempo = 1;   // steps per second, times an adult's
    bool carriesBaby = false;
};
std::shared_ptr<const AnimatorController> PersonStates(const PersonGait& gait);

// A four-legged animal's parts: "Rig/Body" (bob and tilt), "Rig/Body/Head",
// "Rig/Body/Tail", "Rig/Body/LegFL|LegFR|LegBL|LegBR". bodyHeight is the
// standing height of the body's pivot in rig units.
struct AnimalGait {
    float bodyHeight = 0.45f;
    float tempo = 1;
};
std::shared_ptr<const AnimatorController> AnimalStates(const AnimalGait& gait);

}  // namespace ravel::content::safehouse
