#include "game/loot/GunLine.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/Gun.h"
#include "game/core/Core.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"

namespace ravel::game {

namespace {

// A survivor figure, or a part of one: an object under a RunningMan. The
// figure is known by its class's name, so the aim line needs nothing else of
// the survivors' module.
bool IsSurvivorFigure(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        for (const auto& c : p->components())
            if (c->alive() && c->type().name == "RunningMan") return true;
    return false;
}

}  // namespace

void GunLine::Awake() { object().SetLayer(Physics::kIgnoreRaycastLayer); }

void GunLine::OnTriggerEnter(Collider& other) {
    if (IsSurvivorFigure(other.object())) Block(true);
}

void GunLine::OnTriggerExit(Collider& other) {
    if (IsSurvivorFigure(other.object())) Block(false);
}

void GunLine::Block(bool blocked) {
    if (LevelRunner* runner = gv::core ? gv::core->levelRunner.get() : nullptr) runner->ToggleTarget(!blocked);
    // The gun this aim line belongs to.
    if (Gun* gun = object().GetComponentInParent<Gun>()) gun->ToggleBlocker(blocked);
}

}  // namespace ravel::game
