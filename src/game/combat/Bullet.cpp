/*
 * Ends a bullet by one of three ways: its timer, a use by what it struck, or, for the camera's
 * bullet, contact with a box that belongs to a boss. All of them meet in Vanish, which takes the
 * camera rig off the bullet before the object is destroyed.
 */
#include "game/combat/Bullet.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/combat/Boss.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/level/BoxHitter.h"
#include "game/level/LevelRunner.h"

namespace ravel::game {

void Bullet::Reflect(TypeBuilder& t) { t.Method("DelayedDestroy", &Bullet::DelayedDestroy); }

void Bullet::Used() {
    if (cameraBullet) return;
    CancelInvoke(&Bullet::DelayedDestroy);
    wasUsed = true;
    Vanish();
}

void Bullet::HitBoss() {
    if (hitBoss_) return;
    hitBoss_ = true;
    LevelRunner* street = LevelRunner::Current();
    if (Boss* boss = street ? street->zombieBoss.get() : nullptr) boss->HitMe({}, false, true);
    Vanish();
}

void Bullet::BeginDelayedDestroy() { Invoke(&Bullet::DelayedDestroy, kLifeSeconds); }

void Bullet::DelayedDestroy() { Vanish(); }

void Bullet::OnCollisionEnter(const Collision& collision) {
    if (!cameraBullet || !collision.object) return;
    const BoxHitter* box = collision.object->GetComponent<BoxHitter>();
    if (box && box->parentBoss) HitBoss();
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (!cameraBullet) return;
    BoxHitter* box = other.object().GetComponent<BoxHitter>();
    if (!box) return;
    // The box may not know its boss yet, so it is made to look before being ruled out.
    if (!box->parentBoss) box->FindParent();
    if (box->parentBoss) HitBoss();
}

void Bullet::Vanish() {
    // Two endings can fall close together, such as a hit and the timer; the later one stops here.
    if (object().destroying()) return;
    // The rig must outlive its ride: back under the main scene, where it was.
    if (Object* rig = gv::core ? gv::core->cameraMover.get() : nullptr; rig && rig->IsChildOf(&object()))
        rig->SetParent(gv::core->object().parent(), true);
    object().world().Destroy(&object());
}

}  // namespace ravel::game
