#pragma once

namespace ravel {
class Object;
}

namespace ravel::content::level {

// The street template ("Level6"): the street's root as StreetLayout places it,
// with its Level and LevelRunner and everything the runner is wired to: the
// zombie holder, the vehicle with the player character and the seated
// survivor's place, the runner's place, the gun on its mount with the aim
// point, the player's speech bubble, the grenade, the rescue hand, the centre
// label, the vehicle's blast, the zombie skins and the gore material.
Object* BuildStreetTemplate(Object& holder);

}  // namespace ravel::content::level
