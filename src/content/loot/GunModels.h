#pragma once

namespace ravel {
class Object;
}

// The thirteen gun models of the catalogue, low-poly and told apart by their
// silhouettes and colours.
//
// A model lies with its barrel along -x (the muzzle at the far -x end), up +y,
// in metres, held at its origin: the pistol grip. It carries a GunModel and a
// GunBase, its body as its own mesh and these children:
//   "Muzzle"  the muzzle flash (GunBase::particle), pointing out of the barrel
//   "Grip"    where the shooting hand holds it (the origin, for the arms)
//   "Slide"   the pistols' slide (GunBase::animObj0), resting at x 0
//   "Glow"    the laser's lit coils, and "Laser" its beam, hidden until it fires
namespace ravel::content::loot {

// Model id of the catalogue under parent, named "Gun_" + the gun's name.
Object* BuildGunModel(int id, Object& parent);

// A GunContainer with the thirteen models as its children in id order, the
// pistol shown: the template "GunContainer".
Object* BuildGunContainer(Object& parent);

}  // namespace ravel::content::loot
