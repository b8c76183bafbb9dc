#include "game/loot/Treasure.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/math/Mat4.h"
#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"
#include "game/loot/TreasureUI.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game {

namespace {

// The vehicle's turn on the road the chest's places were set for, and ours.
constexpr Vec3 kPitchedVehicle{11.057f, 89.33f, 0};
constexpr Vec3 kLevelVehicle{0, 90, 0};
constexpr float kBehindX = -0.13f, kBehindZ = -7.44f;

// From the pitched vehicle's frame to ours: both turn about the same point.
Mat4 PitchedToLevel() {
    return Mat4::RotationEuler(kLevelVehicle).TransposedRotation() * Mat4::RotationEuler(kPitchedVehicle);
}

// a moved by whole turns to lie within half a turn of target.
float Nearest(float a, float target) { return target + DeltaAngle(target, a); }

}  // namespace

void Treasure::Reflect(TypeBuilder& t) {
    t.Reference("cashHolder", &Treasure::cashHolder)
        .Reference("treasureCap", &Treasure::treasureCap)
        .Reference("runner", &Treasure::runner);
    t.Method("Open", &Treasure::Open);
}

Vec3 Treasure::SpotOnVehicle(float pitchedY) {
    // Where it lands, carried over; the hops and the settling go straight up
    // and down from there, as far as they went on the pitched vehicle.
    const Vec3 landed = PitchedToLevel().MultiplyPoint3x4({kBehindX, kLandedY, kBehindZ});
    return landed + Vec3{0, pitchedY - kLandedY, 0};
}

Vec3 Treasure::TurnOnVehicle(const Vec3& pitched) {
    return EulerFromRotation(PitchedToLevel() * Mat4::RotationEuler(pitched));
}

Vec3 Treasure::TurnOnVehicle(const Vec3& pitched, const Vec3& pitchedNear, const Vec3& near) {
    const Vec3 e = TurnOnVehicle(pitched);
    const Vec3 turn = pitched - pitchedNear;  // what the pitched tween turns through
    return {Nearest(e.x, near.x + turn.x), Nearest(e.y, near.y + turn.y), Nearest(e.z, near.z + turn.z)};
}

Treasure* Treasure::LeaveOnStreet(LevelRunner& street) {
    if (Core* core = gv::core) {
        if (core->sceneManager) core->sceneManager->TweenSpeed(0, 0);
        if (Object* rig = core->cameraMover.get()) {
            Tweens::Cancel(*rig);
            rig->transform().SetLocalPosition({-0.5730006f, 1.92153f, -5.784695f});
            rig->transform().SetLocalEulerAngles({0, 90.00001f, 26.343f});
        }
    }
    if (street.tractor) street.tractor->StopMoving();
    Object* body = Object::Create("FallenBoss", &street.object());
    body->transform().SetLocalPosition({-35.5f, -5.62f, 0});
    body->transform().SetLocalEulerAngles({0, 90, 0});
    body->transform().SetLocalScale(Vec3::One() * 6);
    auto* chest = Templates::Instantiate<Treasure>("Treasure", body);
    street.treasure = chest;
    return chest;
}

void Treasure::Open() {
    LevelRunner* street = LevelRunner::Current();
    // Paid once, and only for the chest still offered on the street.
    if (opened || !street || street->treasure.get() != this || street->treasureEnded) return;
    opened = true;
    Log::Info("TREASURE OPEN");

    if (treasureCap) Tweens::RotateLocal(*treasureCap, kCapOpen, 0.5f).SetEase(Ease::OutBack);
    if (runner) {
        // A new person: no look held from an earlier street.
        gv::savedHairID = gv::savedClothes0 = gv::savedClothes1 = -1;
        runner->savedPath = "RunningMan";
        runner->object().SetActive(true);
        runner->SetChestMode();
    }

    street->CancelInvoke(&LevelRunner::ShakeTreasure);
    if (gv::core && gv::core->mainUI && gv::core->mainUI->treasure) gv::core->mainUI->treasure->FireThankYou();

    Tweens::Cancel(object());
    Tweens::MoveLocal(object(), SpotOnVehicle(kOpenedY), 0.1f).SetEase(Ease::OutQuad);
    if (runner) {
        Object& man = runner->object();
        Vec3 at = man.transform().localPosition();
        at.y = kRunnerHidden;
        man.transform().SetLocalPosition(at);
        Tweens::MoveLocalY(man, kRunnerOut, 0.5f).SetEase(Ease::OutBack);
    }

    // The survivor waits for the safe house, with the look they climbed out in,
    // at the same place in every list even when an edited save left them of
    // different lengths.
    SaveData& sd = pd::saveData();
    gv::CountUp(sd.savedCount);
    if (runner) BookSurvivor(sd, *runner);
    gv::savedHairID = gv::savedClothes0 = gv::savedClothes1 = -1;
    pd::save();

    street->Invoke(&LevelRunner::EndTreasure, 3);
}

}  // namespace ravel::game
