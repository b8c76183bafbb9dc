#include "game/level/LevelRunner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Boss.h"
#include "game/combat/Gun.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelDetails.h"
#include "game/level/Vehicle.h"
#include "game/loot/Treasure.h"
#include "game/loot/TreasureUI.h"

// The boss's chest after the boss street: it drops onto the vehicle, is opened
// for an advert or declined, and the road ends on the city screen.

namespace ravel::game {

namespace {

// The dead boss bursts in its big blast, and its body goes.
void BurstBoss(Boss& boss) {
    if (boss.nuke) boss.nuke->Play();
    if (boss.geom) boss.geom->SetActive(false);
}

TreasureUI* TreasureScreen() {
    Core* core = gv::core;
    return core && core->mainUI ? core->mainUI->treasure.get() : nullptr;
}

}  // namespace

void LevelRunner::PopTreasure() {
    if (treasurePopped || treasureEnded) return;
    treasurePopped = true;
    if (gun) {
        Show(gun->gunLine, false);
        Show(gun->gunTarget, false);
    }
    if (TouchDragger* dragger = Dragger()) dragger->object().SetActive(false);
    // The finger that was firing when the boss fell is never lifted for the street.
    StopFiring();
    if (zombieBoss) BurstBoss(*zombieBoss);
    if (!treasure || !tractor) {
        // Nothing to open: the road ends as a declined chest ends it.
        Log::Warning("no boss chest to drop: the road ends");
        EndTreasure();
        return;
    }
    Object& chest = treasure->object();
    chest.SetActive(true);
    chest.SetParent(&tractor->object(), true);
    const Vec3 leave = Treasure::TurnOnVehicle(Treasure::kLeaveTurn);
    chest.transform().SetLocalEulerAngles(leave);
    Tweens::Cancel(chest);
    Tweens::RotateLocal(chest, Treasure::TurnOnVehicle(Treasure::kLandedTurn, Treasure::kLeaveTurn, leave), 0.5f)
        .SetEase(Ease::OutQuad);
    Tweens::MoveLocal(chest, Treasure::SpotOnVehicle(Treasure::kLandedY), 0.5f).SetEase(Ease::OutQuad);
    if (TreasureUI* screen = TreasureScreen()) screen->Open();
    if (Reloader* reloader = ReloadPanel()) reloader->CancelReload();
    Invoke(&LevelRunner::ShakeTreasure, 1);
}

void LevelRunner::ShakeTreasure() {
    if (treasure && !treasureEnded) {
        Object& chest = treasure->object();
        const Vec3 up = Treasure::SpotOnVehicle(Treasure::kHopY);
        const Vec3 down = Treasure::SpotOnVehicle(Treasure::kLandedY);
        Tweens::MoveLocal(chest, up, 0.1f).SetEase(Ease::OutQuad);
        Tweens::MoveLocal(chest, down, 0.1f).SetEase(Ease::InQuad).SetDelay(0.1f);
        Tweens::MoveLocal(chest, up, 0.1f).SetEase(Ease::OutQuad).SetDelay(0.2f);
        Tweens::MoveLocal(chest, down, 0.1f).SetEase(Ease::InQuad).SetDelay(0.3f);
    }
    Invoke(&LevelRunner::ShakeTreasure, 1);
}

void LevelRunner::EndTreasure() {
    // Once a street, however the chest was left: opened, declined or skipped.
    if (treasureEnded) return;
    treasureEnded = true;
    CancelInvoke(&LevelRunner::ShakeTreasure);
    CancelInvoke(&LevelRunner::EndTreasure);
    StopFiring();
    if (zombieBoss) Destroy(&zombieBoss->object());
    if (TreasureUI* screen = TreasureScreen()) screen->Close();
    // The next road plays as new, with its own definition.
    gv::didRetry = false;
    LevelDetails::savedLevel = 0;
    gv::core->OpenCity(true, false);
    pd::save();
}

void LevelRunner::EndTreasureNo() {
    if (treasureEnded) return;
    if (treasure && !treasure->opened) {
        Object& chest = treasure->object();
        Tweens::Cancel(chest);
        Tweens::MoveLocal(chest, Treasure::SpotOnVehicle(Treasure::kDeclinedY), 0.1f).SetEase(Ease::OutQuad);
    }
    EndTreasure();
}

}  // namespace ravel::game
