#pragma once

namespace ravel {
class Object;
}

namespace ravel::game {
class Gun;
}

// The player's gun as it is held: the catalogue's models in the player's
// hands, the aim line with its marker and block symbol, and the bullet
// template at the muzzle.
namespace ravel::content::combat {

// Under mount (the gun mount: +z toward the aim point, y up, in street units):
// "Arms" with the Gun and its parts, so that the mount is the gun's
// grandparent. The models lie with their barrels along the mount's +z.
game::Gun* BuildGunRig(Object& mount);

}  // namespace ravel::content::combat
