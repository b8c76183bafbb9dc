/*
 * Holds the gun's fire while a running man is inside the aim trigger, by switching the street's
 * target and the gun's blocker together on enter and exit.
 */
#include "game/loot/GunLine.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/Gun.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game {

void GunLine::Awake() { object().SetLayer(Physics::kIgnoreRaycastLayer); }

void GunLine::OnTriggerEnter(Collider& other) {
    // The search goes up through the parents, so a collider on a child object of the man counts
    // too; zombies and other colliders without a RunningMan above them are ignored.
    if (other.object().GetComponentInParent<RunningMan>()) Block(true);
}

void GunLine::OnTriggerExit(Collider& other) {
    if (other.object().GetComponentInParent<RunningMan>()) Block(false);
}

void GunLine::Block(bool blocked) {
    if (LevelRunner* runner = gv::core ? gv::core->levelRunner.get() : nullptr) runner->ToggleTarget(!blocked);
    // The gun this aim line belongs to.
    if (Gun* gun = object().GetComponentInParent<Gun>()) gun->ToggleBlocker(blocked);
}

}  // namespace ravel::game
