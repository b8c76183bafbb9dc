#pragma once
#include <string_view>

namespace ravel {
class Object;
}

namespace ravel::content::safehouse {

// The survivor models, one per kind of game/core/SurvivorKinds.h, each a
// low-poly figure under a root that carries the RunningMan and its Animator.
// People wear their kind's clothes (a dress, or a shirt and pants or shorts,
// some a cap) in the clothes palette, a box head with eight faces and six hair
// styles (styles 0 and 4 in four hair colours); the dog and the kitten have no
// head switch and no clothes. Built at rig scale 0.2: a grown-up is 0.38 units
// tall at scale 1, 1.9 at the running scale of 5.
//
// The figure's parts by path, for the animator states (SurvivorClips.h):
// people "Rig/Hips", ".../Legs/LegL|LegR", ".../Upper/ArmL|ArmR",
// ".../HeadPivot" (the HeadDynamic); animals "Rig/Body", ".../Head", ".../Tail",
// ".../LegFL|LegFR|LegBL|LegBR". A pet hangs beside its person as "Pet", a baby
// in its carrier's arms as "Rig/Hips/Baby".
Object* BuildSurvivor(std::string_view kind, Object& parent);

}  // namespace ravel::content::safehouse
