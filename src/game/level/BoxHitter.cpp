/*
 * Links a hit box to the character that owns it and passes shots on to that owner. On its first
 * enable the box searches for an owner if none was set, then registers with the aim controller as
 * a head or a body. TriggerHit searches again if there is still no owner.
 */
#include "game/level/BoxHitter.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Boss.h"
#include "game/combat/TossedZombie.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/level/WhiteFlash.h"
#include "game/level/Zombie.h"

namespace ravel::game {

void BoxHitter::Reflect(TypeBuilder& t) {
    t.Reference("parentZombie", &BoxHitter::parentZombie)
        .Reference("parentBoss", &BoxHitter::parentBoss)
        .Reference("parentTossed", &BoxHitter::parentTossed);
}

void BoxHitter::OnEnable() {
    // Later enables stop here, so a box is not registered twice. A copied box starts with the flag
    // clear and registers itself.
    if (registered_.set) return;
    registered_.set = true;
    if (!parentZombie && !parentBoss && !parentTossed) FindParent();
    TouchDragger* aim = gv::core ? gv::core->touchDragger.get() : nullptr;
    if (!aim) return;
    if (isHead) aim->AddHead(*this);
    else aim->AddBody(*this);
}

void BoxHitter::FindParent() {
    const Object* o = &object();
    for (int i = 0; i < kSearchDepth && o; ++i, o = o->parent()) {
        Zombie* zombie = o->GetComponent<Zombie>();
        Boss* boss = o->GetComponent<Boss>();
        TossedZombie* tossed = o->GetComponent<TossedZombie>();
        // The nearest object with an owner component ends the search, so one further up is not
        // reached.
        if (!zombie && !boss && !tossed) continue;
        if (zombie) parentZombie = zombie;
        if (boss) parentBoss = boss;
        if (tossed) parentTossed = tossed;
        return;
    }
}

float BoxHitter::GetOwnerX() const {
    if (parentZombie) return parentZombie->transform().localPosition().x;
    if (parentBoss) return parentBoss->transform().localPosition().x;
    if (parentTossed) return parentTossed->transform().localPosition().x;
    return 0;
}

float BoxHitter::GetOwnerZ() const {
    if (parentZombie) return parentZombie->transform().localPosition().z;
    if (parentBoss) return parentBoss->transform().localPosition().z;
    if (parentTossed) return parentTossed->transform().localPosition().z;
    return 0;
}

void BoxHitter::CheckDestroy() {
    // Only a zombie owner is checked; the boxes of a boss or a tossed zombie stay.
    if (parentZombie && parentZombie->isDestroyed) Destroy(&object());
}

void BoxHitter::TriggerHit(float x, float y, float z) {
    if (!parentZombie && !parentBoss && !parentTossed) FindParent();
    // Damage is not worked out here: the owner gets the point and the head flag. Without an owner
    // the hit does nothing.
    if (parentZombie) parentZombie->HitMe(x, y, z, isHead);
    if (parentBoss) parentBoss->HitMe({x, y, z}, isHead, false);
    if (parentTossed) parentTossed->HitMe({x, y, z}, isHead);
}

void BoxHitter::FlashMe() {
    if (auto* mesh = object().GetComponent<MeshRenderer>()) WhiteFlash(object(), {Ref<MeshRenderer>(mesh)});
}

}  // namespace ravel::game
