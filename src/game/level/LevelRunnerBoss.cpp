#include "game/level/LevelRunner.h"

#include "engine/core/World.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Gun.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/core/MoneyUI.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/outcomes/Home.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"

// The boss street: what of it the street runner stages. The boss's own fight
// is Boss's; its chest and the road's end after it are in LevelRunnerTreasure.cpp.

namespace ravel::game {

// ---- the boss street

// Stand-ins until the boss fight is built: each logs the call.
void LevelRunner::BossIntro() { standin::Say("LevelRunner", "BossIntro"); }
void LevelRunner::BossFight() { standin::Say("LevelRunner", "BossFight"); }
void LevelRunner::BossDestroyed() { standin::Say("LevelRunner", "BossDestroyed"); }

void LevelRunner::StageBoss() {
    if (!gv::didRetry) {
        if (Home* home = HomeScreen()) home->ContinueBoss();
    }
    if (MoneyUI* money = Money()) money->object().SetActive(false);
}

void LevelRunner::MakeCrowd() {
    struct Child {
        const char* kind;
        Vec3 at;
    };
    static constexpr Child kCrowd[] = {
        {"RunningKid", {-4.76f, -5.52f, -2.44f}},
        {"RunningGirl", {-3.6f, -5.44f, 0}},
        {"RunningKid", {-4.76f, -5.52f, 2.52f}},
    };
    for (const Child& c : kCrowd) {
        RunningMan* man = RunningMan::Load(c.kind, &object());
        if (!man) continue;
        if (runningManRef) Util::MirrorRef(man->object(), *runningManRef);
        man->ForcePosition(c.at);
        crowd.emplace_back(man);
        man->defaultScale = 3.5f;
        man->SetRunning(false, true);
        man->FinishRotateHead();
        man->RandomColors();
        man->speech = "helpUs";
    }
}

void LevelRunner::ToggleCrowd(bool on) {
    for (const Ref<RunningMan>& man : crowd)
        if (man) man->object().SetActive(on);
}

void LevelRunner::RemakeWorld() {
    rescueState = 0;
    if (standingMan) standingMan->object().SetActive(false);
    if (BulletMeter* meter = Bullets()) meter->object().SetActive(true);
    if (Reloader* reloader = ReloadPanel()) reloader->Close();
    if (gun) {
        Show(gun->gunTarget, true);
        Show(gun->gunLine, true);
        gun->ToggleBlocker(false);
    }
    // The boss fight can be fired at again.
    canTarget = true;
    Show(target, true);
    gv::bulletCount = gv::bulletMax;
    if (BulletMeter* meter = Bullets()) meter->SetCount(gv::bulletCount);
    if (TouchDragger* dragger = Dragger()) {
        dragger->ResetTarget();
        dragger->object().SetActive(true);
    }
}

void LevelRunner::DelayedBossDestroy() {
    if (gun && gun->camBullet) gun->camBullet->HitBoss();
}

}  // namespace ravel::game
