#include "game/level/LevelRunner.h"

#include <iterator>
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/combat/Boss.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Gun.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/core/MoneyUI.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelDetails.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"
#include "game/outcomes/Home.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"
#include "game/services/GA.h"

// The boss street: what of it the street runner stages. The boss's own fight
// is Boss's; its chest and the road's end after it are in LevelRunnerTreasure.cpp.

namespace ravel::game {

// ---- the boss street

namespace {

// Where the boss stands at the road's end, and how big.
constexpr Vec3 kBossAt{-45.5f, -5.62f, 0}, kBossTurn{0, 90, 0};
constexpr float kBossScale = 6;
// The view of the dead boss and the children's cheer.
constexpr Vec3 kDeadCamera{-0.5730006f, 1.92153f, -5.784695f}, kDeadCameraTurn{0, 90.00001f, 26.343f};
struct Cheer {
    Vec3 at, turn;
};
constexpr Cheer kCheers[] = {
    {{-8.27f, -5.55f, -3.44f}, {3.482f, -60.275f, 1.968f}},
    {{-6.49f, -5.53f, -2.98f}, {2.716f, -42.513f, 2.936f}},
    {{-7.4f, -5.54f, 2.37f}, {2.579f, -139.654f, -3.057f}},
};

}  // namespace

void LevelRunner::BossIntro() {
    if (zombieBoss) Destroy(&zombieBoss->object());  // never two
    zombieBoss = nullptr;
    Boss* boss = Templates::Instantiate<Boss>("ZombieBoss", &object());
    if (boss) {
        Transform& t = boss->transform();
        t.SetLocalPosition(kBossAt);
        t.SetLocalScale(Util::vect(kBossScale));
        t.SetLocalEulerAngles(kBossTurn);
        zombieBoss = boss;
        treasure = boss->treasure;
    }
    isBoss = true;
    if (Home* home = HomeScreen()) {
        home->savedMoneyAmount = 0;
        home->object().SetActive(false);  // its own next step still comes: delayed calls outlive a hidden screen
    }
    Show(mainChar0, true);
    if (gun) gun->ToggleHands(true);
    if (boss) boss->InitMe(true);
    BuildZombies(true, true, false);
}

void LevelRunner::BossFight() {
    RemakeWorld();
    if (zombieBoss) zombieBoss->Invoke(&Boss::BeginSequence, 1.5f);
    MakeCrowd();
    if (crowd.size() > 1 && crowd[1]) crowd[1]->Invoke(&RunningMan::ShowBubble, 0.5f);
}

void LevelRunner::BossDestroyed() {
    SaveData& sd = pd::saveData();
    sd.bossCounter = 0;
    CancelInvoke(&LevelRunner::DelayedBossDestroy);
    CancelInvoke(&LevelRunner::ExplodeCar);
    ClearZombies();
    if (Runner_SceneManager* scenery = Scenery()) scenery->TweenSpeed(0, 1);
    MoveCamera(kDeadCamera, kDeadCameraTurn, 2, true, Ease::InOutQuad);

    isFiring = false;  // the finger's lift never reaches the hidden field
    if (TouchDragger* dragger = Dragger()) dragger->object().SetActive(false);
    if (BulletMeter* meter = Bullets()) meter->object().SetActive(false);
    if (gun) {
        Show(gun->gunTarget, false);
        Show(gun->gunLine, false);
    }
    if (Reloader* reloader = ReloadPanel()) reloader->Close();
    if (tractor) tractor->StopMoving();
    Invoke(&LevelRunner::PopTreasure, 3);

    gv::CountUp(sd.killedCount);
    if (gun) {
        gun->Unfire();
        gun->object().SetActive(false);
    }
    for (int saved = 0; saved < 3; ++saved) gv::CountUp(sd.savedCount);  // the three children
    GA::LogCustom("Levels: Reached:" + std::to_string(sd.hiddenLevelID), gv::GetLevelTime());
    GA::LogLevelComplete(sd.hiddenLevelID);
    gv::CountUp(sd.hiddenLevelID);
    gv::CountUp(sd.currentStreet);
    gv::CountUp(sd.cityProgress);
    gv::CountUp(sd.totalStreetCount);
    // A won boss street is no retry, and the next street reads its own definition.
    gv::didRetry = false;
    LevelDetails::savedLevel = 0;
    pd::save();

    ToggleCrowd(true);
    for (size_t i = 0; i < crowd.size() && i < std::size(kCheers); ++i) {
        RunningMan* man = crowd[i].get();
        if (!man) continue;
        man->MoveToCheer(kCheers[i].at, kCheers[i].turn, i == 1 ? 1 : 0);
        if (man->head) man->head->SetHead(1);
    }
}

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
    // The bullet may be gone (a crowd zombie in its way): the boss is hit all the same.
    if (gun && gun->camBullet) gun->camBullet->HitBoss();
    else if (zombieBoss) zombieBoss->HitMe({}, false, true);
}

}  // namespace ravel::game
