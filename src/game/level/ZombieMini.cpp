/*
 * Handles a map zombie's pose, its boss look and its end. A touch of the car or a tilt past 80
 * degrees sets wasCollided, which both paths check, so Knocked is scheduled once and removes the
 * object 3 s later.
 */
#include "game/level/ZombieMini.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/pd.h"
#include "game/level/MiniCar.h"

namespace ravel::game {

namespace {
constexpr int kFirstCityBoss = 3;  // the boss look of the first city's first streets
}

void ZombieMini::Reflect(TypeBuilder& t) {
    t.Reference("rigid", &ZombieMini::rigid)
        .Reference("anim", &ZombieMini::anim)
        .Reference("box", &ZombieMini::box)
        .Reference("rootObj", &ZombieMini::rootObj)
        .References("bossVariations", &ZombieMini::bossVariations);
    t.Method("Knocked", &ZombieMini::Knocked);
}

void ZombieMini::Stand() {
    if (anim) anim->Play("Standing");
    if (static_cast<int>(bossVariations.size()) > kFirstCityBoss && bossVariations[kFirstCityBoss])
        if (auto* a = bossVariations[kFirstCityBoss]->GetComponentInChildren<Animator>(true)) a->Play("Standing");
    // Arms the tilt check in FixedUpdate; the car's touch counts even without it.
    playedStand = true;
}

void ZombieMini::Knocked() { Destroy(&object()); }

void ZombieMini::SetBossModel(bool pre) {
    for (const Ref<Object>& look : bossVariations)
        if (look) look->SetActive(false);
    const SaveData& sd = pd::saveData();
    int index = kFirstCityBoss;
    // City 0 up to street 4 uses the fixed look and ignores pre. Elsewhere bossModelLoc decides,
    // and pre steps back one within 0 to 2: 2 gives 1, and 0 wraps to 2.
    if (sd.currentCity != 0 || sd.currentStreet > 4) {
        index = sd.bossModelLoc;
        if (pre) index = index - 1 < 0 ? 2 : index - 1;
    } else if (rootObj) {
        rootObj->SetActive(false);
    }
    if (index >= 0 && index < static_cast<int>(bossVariations.size()) && bossVariations[index])
        bossVariations[index]->SetActive(true);
}

void ZombieMini::FixedUpdate() {
    if (!playedStand || wasCollided) return;
    float z = transform().localEulerAngles().z;
    // Turns the angle into a signed tilt, so a slight lean the other way is not taken for a fall:
    // 350 becomes -10 and stays, 270 becomes -90 and counts.
    if (z > 180) z -= 360;
    if (std::fabs(z) <= 80) return;
    // Tipped over by something other than the car.
    wasCollided = true;
    Invoke(&ZombieMini::Knocked, 3);
}

void ZombieMini::OnCollisionEnter(const Collision& collision) {
    if (wasCollided || !collision.object || !collision.object->GetComponentInParent<MiniCar>()) return;
    // Knocked once: a second touch of the car neither pushes again nor schedules again.
    wasCollided = true;
    Util::Vibrate(HapticType::LightImpact);
    if (rigid) {
        // Physics must own the body before the push, since a kinematic body does not respond to
        // forces.
        rigid->isKinematic = false;
        rigid->AddForce({0, 500, 0});
    }
    Invoke(&ZombieMini::Knocked, 3);
}

}  // namespace ravel::game
