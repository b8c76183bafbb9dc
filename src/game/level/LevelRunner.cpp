#include "game/level/LevelRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/combat/Boss.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/core/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/StandInLog.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/EndSpeech.h"
#include "game/effects/TutorialManager.h"
#include "game/level/ChunkSticker.h"
#include "game/level/LevelDetails.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieHangers.h"
#include "game/level/ZombieTypes.h"
#include "game/localization/Localizer.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/outcomes/RunnerHealth.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

void Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}

// A screen counts as shown while its object is active.
bool Shown(const Component* screen) { return screen && screen->object().activeSelf(); }

std::string Describe(const LevelDetail* d) {
    if (!d) return "none";
    return d->_zomb._path + " sendMore " + std::to_string(d->sendMore) + " sendMoreCount " +
           std::to_string(d->sendMoreCount) + " extra " + std::to_string(d->extra) + " sendCount " +
           std::to_string(d->sendCount) + " sendBomber " + std::to_string(d->sendBomber) + " eliteCount " +
           std::to_string(d->eliteCount);
}

Runner_SceneManager* Scenery() { return gv::core ? gv::core->sceneManager.get() : nullptr; }

}  // namespace

void LevelRunner::Reflect(TypeBuilder& t) {
    t.Reference("target", &LevelRunner::target)
        .Reference("tractor", &LevelRunner::tractor)
        .Reference("runningMan", &LevelRunner::runningMan)
        .Reference("sittingMan", &LevelRunner::sittingMan)
        .Reference("mainChar0", &LevelRunner::mainChar0)
        .Reference("runningManRef", &LevelRunner::runningManRef)
        .Reference("sittingManRef", &LevelRunner::sittingManRef)
        .Reference("standingMan", &LevelRunner::standingMan)
        .Reference("choiceMan0", &LevelRunner::choiceMan0)
        .Reference("choiceMan1", &LevelRunner::choiceMan1)
        .Reference("mainCharSpeech", &LevelRunner::mainCharSpeech)
        .Reference("mainCharSpeechTxt", &LevelRunner::mainCharSpeechTxt)
        .Reference("gun", &LevelRunner::gun)
        .Reference("gunRotator", &LevelRunner::gunRotator)
        .Reference("zombieCar", &LevelRunner::zombieCar)
        .Reference("hand", &LevelRunner::hand)
        .References("zombies", &LevelRunner::zombies)
        .Reference("zombieHolder", &LevelRunner::zombieHolder)
        .Reference("zombieBoss", &LevelRunner::zombieBoss)
        .References("crowd", &LevelRunner::crowd)
        .Reference("explodeCar", &LevelRunner::explodeCar)
        .Reference("textCenter", &LevelRunner::textCenter)
        .Reference("grenadeExplode", &LevelRunner::grenadeExplode)
        .References("hangers", &LevelRunner::hangers);
    t.Method("MoveManLeft", &LevelRunner::MoveManLeft)
        .Method("MoveManRight", &LevelRunner::MoveManRight)
        .Method("ShowSupriseTxt", &LevelRunner::ShowSupriseTxt)
        .Method("Pulse", &LevelRunner::Pulse)
        .Method("SendMoreMain", &LevelRunner::SendMoreMain)
        .Method("SendMoreZombie", &LevelRunner::SendMoreZombie)
        .Method("SendWaveZombie", &LevelRunner::SendWaveZombie)
        .Method("SendWindowZombie", &LevelRunner::SendWindowZombie)
        .Method("SendHanger", &LevelRunner::SendHanger)
        .Method("DelayedEnd", &LevelRunner::DelayedEnd)
        .Method("BeginRescue", &LevelRunner::BeginRescue)
        .Method("JumpMan", &LevelRunner::JumpMan)
        .Method("LevelCompleteCameraMove", &LevelRunner::LevelCompleteCameraMove)
        .Method("OffHand", &LevelRunner::OffHand)
        .Method("DelayedEndCatch", &LevelRunner::DelayedEndCatch)
        .Method("DelayedBossDestroy", &LevelRunner::DelayedBossDestroy);
}

LevelRunner* LevelRunner::Current() { return gv::core ? gv::core->levelRunner.get() : nullptr; }

// RunningMan is not needed whole to see whether the survivor still exists.
bool LevelRunner::HasSurvivor() const { return Handles::Resolve(runningMan.handle()) != nullptr; }

// ---- set-up

void LevelRunner::InitMe(bool isBoss_, bool isInit_) {
    isInit = isInit_;
    if (isInit) {
        // A backdrop for the city screen: only the vehicle's model, so that the
        // player does not stand on thin air.
        if (tractor) tractor->RefreshVehicle();
        return;
    }
    Core* core = gv::core;
    SaveData& sd = pd::saveData();
    goldAtStart = sd.gold;  // what the street earns shows at its end
    SimpleLevelBar* bar = core && core->mainUI ? core->mainUI->levelBar.get() : nullptr;
    if (bar) bar->object().SetActive(true);
    isBoss = isBoss_;
    if (isBoss) {
        if (bar) bar->object().SetActive(false);
        gv::runnerLoadPath = "";
    }
    Log::Info("== LEVEL RUNNER INIT: " + Describe(LevelDetails::cachedDetail.get()));
    lvlDetails = LevelDetails::GetLevelDetails();
    LevelDetail& d = *lvlDetails;
    if (gv::debugZombiePath._path != ZombieTypes::zombies[ZombieTypes::kKing]._path) d._zomb = gv::debugZombiePath;
    Log::Info("ZOMBIE PATHS IS: " + d._zomb._path);
    if (d._zomb.isSplitter) d.sendMore = 0;
    if (sd.hiddenLevelID >= 16) {
        if (Random::Range(0, 100) < 30) d.sendBomber = 1;
        if (d._zomb.isFlying) d.sendBomber = 0;
    }
    if (isBoss || d._zomb.isSplitter) d.sendBomber = 0;
    if (gv::debugBomber) d.sendBomber = 1;
    if (!gv::debugRunner.empty()) gv::runnerLoadPath = gv::debugRunner;
    sendMoreCounter = d._zomb.canSendMore ? d.sendMore : 0;
    deathCounterMax = 750;
    GA::LogCustom(sd.autoAim == 1 ? "PlayedLevelAutoAimON" : "PlayedLevelAutoAimOFF", -1);

    // A name that is no survivor builds nobody: the street then runs without one.
    if (!gv::runnerLoadPath.empty()) {
        runningMan = RunningMan::Load(gv::runnerLoadPath, &object());
        sittingMan = RunningMan::Load(gv::runnerLoadPath, &object());
    }
    if (core && core->damageFader) {
        // Without a survivor the zombies hurt the vehicle, which the fader shows.
        if (runningMan) core->damageFader->Close();
        else core->damageFader->Open();
    }

    RenderSettings::shadowDistance = kShadowDistance;
    if (standingMan) standingMan->object().SetActive(false);
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
    if (Runner_SceneManager* scenery = Scenery()) {
        scenery->speed = 20;
        scenery->OnSides();
        scenery->ToggleSky(false);
    }
    deathCounter = deathCounterMax;

    if (runningMan && sittingMan) {
        runningMan->object().SetActive(true);
        sittingMan->object().SetActive(false);
        if (runningManRef) Util::MirrorRef(runningMan->object(), *runningManRef);
        if (sittingManRef) Util::MirrorRef(sittingMan->object(), *sittingManRef);
        sittingMan->Sit();
        if (runningMan->pet) SnapLeft();
        Invoke("MoveManLeft", 1);
        runningMan->SetRunning(false, false);
        sittingMan->SetSitting();
    }

    if (core && core->touchDragger) core->touchDragger->ResetTarget();
    Show(hand, false);
    Pulse();

    MoneyUI* money = core && core->mainUI ? core->mainUI->money.get() : nullptr;
    if (isBoss) {
        if (!gv::didRetry && core && core->home) core->home->ContinueBoss();
        if (money) money->object().SetActive(false);
    } else {
        BuildZombies(false, false, false);
        if (money) money->object().SetActive(true);
    }

    if (core) Show(core->bombButton, false);
    if (grenadeExplode) Show(grenadeExplode->bomb, sd.hiddenLevelID >= 1);
    if (!isBoss && core && core->touchDragger) core->touchDragger->object().SetActive(true);

    if (core && core->cameraMover) {
        // Released from whatever carried it (the finishing shot's bullet) to the
        // main scene's root, where its street pose is given.
        Object& rig = *core->cameraMover;
        rig.SetParent(core->object().parent(), false);
        rig.transform().SetLocalPosition(Core::kStreetCameraPosition);
        rig.transform().SetLocalEulerAngles(Core::kStreetCameraRotation);
    }

    if (gv::laserRounds != 0 && core && core->offer) gv::tempOfferGunID = core->offer->gunID;
    if (gun) gun->SetGunType();
    if (BulletMeter* meter = Bullets()) meter->object().SetActive(true);
    if (grenadeExplode) grenadeExplode->ResetBomb();

    if (sd.hiddenLevelID == 0 && core && core->tutorialManager) core->tutorialManager->ShowTutorial("start");
    if (!isBoss) Invoke("ShowSupriseTxt", 7);

    if (gv::didRetry) sd.offeredCount = 999;
    if (core && core->offer) core->offer->Open(true);
    if (tractor) tractor->Begin();
    if (core && core->touchDragger) core->touchDragger->CheckAim(false);

    if (d.sendBomber == 1) SendExploder();

    if (bar && bar->object().activeSelf()) {
        const int extraCount = ExtraZombieCount(ExtraNow());
        const int perGroup = d.sendMoreCount == -1 ? 8 : d.sendMoreCount;
        Log::Info("BAR CHECKING " + std::to_string(zombies.size()) + " " + std::to_string(perGroup) + " " +
                  std::to_string(sendMoreCounter) + " " + std::to_string(extraCount));
        // One splitter splitting twice gives 1 + 2 + 4 kills.
        bar->maxBar =
            d._zomb.isSplitter
                ? 7.0f
                : static_cast<float>(static_cast<int>(zombies.size()) + perGroup * sendMoreCounter + extraCount);
        bar->current = 0;
        bar->SetBar();
    }
    if (isBoss && grenadeExplode) Show(grenadeExplode->bomb, false);
    Log::Info("== LEVEL RUNNER INIT DONE");
}

int LevelRunner::ExtraNow() const {
    if (!lvlDetails) return 0;
    return lvlDetails->extra == -1 ? pd::saveData().extrasLoc : lvlDetails->extra;
}

int LevelRunner::ExtraZombieCount(int e) {
    switch (e) {
        case 1:
            return 8;
        case 2:
            return 7;
        case 3:
            return 10;
        case 4:
            return 12;
        default:
            return 0;
    }
}

void LevelRunner::SetActiveNow() {
    object().SetActive(true);
    if (sittingMan) sittingMan->Sit();
    if (Runner_SceneManager* scenery = Scenery()) scenery->object().SetActive(true);
}

Zombie* LevelRunner::MakeZombie(const ZombieType& kind, const Vec3& at) {
    Zombie* z = Templates::Instantiate<Zombie>("Zombie_" + kind._path, zombieHolder.get());
    if (!z) return nullptr;
    z->object().SetActive(true);
    z->transform().SetLocalPosition(at);
    return z;
}

void LevelRunner::BuildZombies(bool isFake, bool isBoss_, bool /*isElite: no effect*/) {
    if (!lvlDetails) lvlDetails = LevelDetails::GetLevelDetails();
    LevelDetail& d = *lvlDetails;
    if (isBoss_) {
        const bool among = zombieBoss && zombieBoss->isAmong;
        d._zomb = ZombieTypes::zombies[among ? ZombieTypes::kAmong : ZombieTypes::kBasic];
    }
    const ZombieType kind = d._zomb;
    const bool first = pd::saveData().hiddenLevelID == 0;
    aliveZombies = d.sendCount;
    zombies.clear();
    float nearX = first ? -10.0f : -20.0f, farX = first ? -30.0f : -60.0f;
    if (kind._path == "bomb") {
        aliveZombies = pd::saveData().currentCity >= 1 ? 8 : 5;
        nearX = -20, farX = -80;
    }
    if (kind._path == "ghoul") nearX = -20, farX = -80;
    const float y = kind._path == "stick" ? kStickY : kZombieY;
    float laneA = -3.56f;
    if (kind.isSplitter) {
        aliveZombies = 1;
        laneA = 0;
    }
    if (isFake) {
        aliveZombies = kind.isSplitter ? 2 : 30;
        laneA += 0.2f;
        nearX = -10, farX = -80;
    }
    if (isBoss_) {
        aliveZombies = 10;
        nearX = -30, farX = -60;
    }
    if (gv::didRetry) aliveZombies = static_cast<int>(std::nearbyint(static_cast<float>(aliveZombies) * 0.7f));
    int lanes = 4;
    float laneB = -4;
    if (gv::debugZombieAmount != -1) {
        aliveZombies = gv::debugZombieAmount;
        if (aliveZombies > 50) {
            lanes = 7;
            laneB = -5;
            nearX = -20, farX = -180;
        }
    }
    if (!kind.isSplitter) aliveZombies += d.eliteCount;

    // Lanes in two alternating groups 1.8 apart: lanes - 1 from laneA (later
    // laneB + 0.44), then lanes from laneB.
    float lane = laneA;
    int row = 0;
    bool groupOne = true;
    for (int i = 0; i < aliveZombies; ++i) {
        float x = Random::Range(nearX, farX);
        float z = first ? 0 : lane;
        if (kind.isSplitter) {
            x = -50;
            z = i == 0 ? 0 : 2.3f;
        }
        Zombie* zomb = MakeZombie(kind, {x, y, z});
        if (zomb) {
            zomb->InitMe(kind);
            zomb->SetFake(isFake);
            zombies.emplace_back(zomb);
            zomb->object().SetActive(false);
            zomb->object().SetActive(true);
        }
        const int size = groupOne ? lanes - 1 : lanes;
        if (row + 1 < size) {
            ++row;
            lane += 1.8f;
        } else {
            row = 0;
            groupOne = !groupOne;
            lane = groupOne ? laneB + 0.44f : laneB;
        }
        if (!zomb) continue;
        if (kind.isSplitter) {
            if (i == 0 && d.eliteCount >= 1) zomb->SetElite();
        } else if (i >= aliveZombies - d.eliteCount) {
            zomb->SetElite();
            Vec3 p = zomb->transform().localPosition();
            p.z = Random::Range(-1.5f, 1.5f);
            zomb->transform().SetLocalPosition(p);
        }
    }
    for (const Ref<Zombie>& z : zombies) {
        if (!z) continue;
        zombiePositions.push_back(z->transform().localPosition());
        zombieRotations.push_back(z->transform().localEulerAngles());
    }
}

void LevelRunner::MakeChoiceRunners(const std::string& choicePath0, const std::string& choicePath1) {
    choiceMan0 = RunningMan::Load(choicePath0, &object());
    choiceMan1 = RunningMan::Load(choicePath1, &object());
    const float sides[] = {-kChoiceZ, kChoiceZ};
    int k = 0;
    for (RunningMan* man : {choiceMan0.get(), choiceMan1.get()}) {
        const float z = sides[k++];
        if (!man) continue;
        man->object().SetActive(true);
        if (runningManRef) Util::MirrorRef(man->object(), *runningManRef);
        Vec3 p = man->transform().localPosition();
        p.z = z;
        man->transform().SetLocalPosition(p);
    }
    if (choiceMan0) choiceMan0->RotateHead();
    for (RunningMan* man : {choiceMan0.get(), choiceMan1.get()})
        if (man) man->SetRunning(true, false);
    lvlDetails = LevelDetails::GetLevelDetails();
    BuildZombies(true, false, false);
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
    if (gv::core && gv::core->touchDragger) {
        gv::core->touchDragger->ResetTarget();
        gv::core->touchDragger->object().SetActive(true);
    }
}

std::shared_ptr<Material> LevelRunner::GetZombieColor() {
    gv::zombieColorID = 4;
    if (zombieColors.empty()) return nullptr;
    return zombieColors[Random::Range(0, static_cast<int>(zombieColors.size()))];
}

void LevelRunner::ClearLevel() {
    for (const Ref<ZombieHangers>& group : hangers)
        if (group) Destroy(&group->object());
}

// ---- sending zombies

bool LevelRunner::SendExtras() {
    if (!lvlDetails) lvlDetails = LevelDetails::GetLevelDetails();
    if (sendMoreCounter > 0) {
        if (pd::saveData().hiddenLevelID == 0) Invoke("SendMoreMain", 1);
        else SendMoreMain();
        return false;
    }
    if (!lvlDetails->_zomb.canBeExtra) return true;
    if (gv::didRetry) {
        hasSentExtras = true;  // a retried street never gets its extra event
        return true;
    }
    if (hasSentExtras) return true;
    hasSentExtras = true;
    bool result = true;
    switch (ExtraNow()) {
        case 1:
            SendWave(), result = false;
            break;
        case 2:
            SendVehicleZombies(), result = false;
            break;
        case 3:
            SendWindowZombies(), result = false;
            break;
        case 4:
            SendHangingZombies(), result = false;
            break;
        default:
            break;
    }
    if (lvlDetails->extra == -1) {
        SaveData& sd = pd::saveData();
        sd.extrasLoc += 1;
        if (sd.extrasLoc == 5) sd.extrasLoc = 0;
        pd::save();
    }
    return result;
}

void LevelRunner::SendExploder() {
    Zombie* z = MakeZombie(ZombieTypes::zombies[ZombieTypes::kExploder], {-60, kZombieY, Random::Range(-3.2f, 3.2f)});
    if (!z) return;
    z->InitMe(ZombieTypes::zombies[ZombieTypes::kExploder]);
    zombies.emplace_back(z);
}

void LevelRunner::SendGroup(const char* sender, int count, float first, float apart) {
    RenderSettings::shadowDistance = kShadowDistance;
    for (int k = 0; k < count; ++k) {
        aliveZombies += 1;
        Invoke(sender, first + apart * static_cast<float>(k));
    }
}

void LevelRunner::SendMoreMain() {
    sendMoreCounter -= 1;
    const int count = lvlDetails && lvlDetails->sendMoreCount != -1 ? lvlDetails->sendMoreCount : 8;
    SendGroup("SendMoreZombie", count, 0, 0.3f);
}

void LevelRunner::SendMoreZombie() {
    if (!lvlDetails) return;
    const ZombieType kind = lvlDetails->_zomb;
    const float x = pd::saveData().hiddenLevelID == 0 ? Random::Range(-20.0f, -10.0f) : Random::Range(-60.0f, -20.0f);
    const bool s = altSide3 == 1;
    altSide3 = s ? 0 : 1;
    // From the roadside, sliding in while it already advances.
    Zombie* z = MakeZombie(kind, {x, kZombieY, s ? 13.0f : -13.0f});
    if (!z) return;
    z->transform().SetLocalEulerAngles({0, s ? 120.0f : 0.0f, 0});
    Tweens::Cancel(z->object());
    // Across and down only: along the road it already advances.
    Tweens::MoveLocalY(z->object(), -5.5f, 2).SetEase(Ease::OutBack);
    Tweens::MoveLocalZ(z->object(), Random::Range(-3.5f, 3.5f), 2).SetEase(Ease::OutBack);
    Tweens::RotateLocal(z->object(), {0, 90, 0}, 2).SetEase(Ease::OutQuad);
    zombies.emplace_back(z);
    z->InitMe(kind);
    z->ActivateRunningForwardMore();
}

void LevelRunner::SendWave() {
    SendGroup("SendWaveZombie", 8, 1, 0.3f);
    MainSpeech(NextIncomingString());
}

void LevelRunner::SendWaveZombie() {
    if (!lvlDetails) return;
    const ZombieType kind = lvlDetails->_zomb;
    float t = Random::Range(2.0f, 4.0f);
    float x = 5.28f;
    if (kind._path == "ghoul") {
        x = Random::Range(0.0f, -50.0f);
        t = Random::Range(0.5f, 2.0f);
    } else if (kind._path == "basic") {
        t = Random::Range(1.5f, 3.0f);
    }
    const bool s = altSide == 1;
    altSide = s ? 0 : 1;
    // It rises behind the vehicle and rides the road back before it runs.
    Zombie* z = MakeZombie(kind, {x, kZombieY, s ? 4.1f : -4.77f});
    if (!z) return;
    z->transform().SetLocalEulerAngles({0, 90, 0});
    if (ChunkSticker* sticker = z->sticker()) sticker->SetEnabled(true);
    zombies.emplace_back(z);
    z->InitMe(kind);
    z->SetWaveMode(t);
    z->Invoke(&Zombie::ActivateRunningForward, t);
}

void LevelRunner::SendVehicleZombies() {
    ZombieCar* car = Templates::Instantiate<ZombieCar>("ZombieCar", &object());
    if (!car) return;
    car->object().SetActive(true);
    car->transform().SetLocalPosition({-80.16f, -4.38f, 0.2f});
    zombieCar = car;
    car->InitMe();  // counts its riders in aliveZombies
}

void LevelRunner::SendWindowZombies() {
    // In the shared definition: a retry of this street builds ghouls.
    if (lvlDetails) lvlDetails->_zomb = ZombieTypes::zombies[ZombieTypes::kGhoul];
    SendGroup("SendWindowZombie", 10, 1, 0.2f);
    MainSpeech(NextIncomingString());
}

void LevelRunner::SendWindowZombie() {
    if (!lvlDetails) return;
    const ZombieType kind = lvlDetails->_zomb;
    const float x = Random::Range(-10.0f, -75.0f);
    const bool s = altSide2 == 1;
    altSide2 = s ? 0 : 1;
    // A window above the pavement, and a jump to the road.
    Zombie* z = MakeZombie(kind, {x, -2.74f, s ? -14.64f : 14.64f});
    if (!z) return;
    z->transform().SetLocalEulerAngles({0, s ? 0.0f : 180.0f, 0});
    Tweens::Cancel(z->object());
    Tweens::MoveLocal(z->object(), {x, -5.5f, Random::Range(-3.0f, 3.0f)}, 0.3f).SetEase(Ease::OutQuad);
    zombies.emplace_back(z);
    z->InitMe(kind);
    z->SetWindowMode();
}

void LevelRunner::SendHangingZombies() {
    aliveZombies += 12;  // three groups of four
    float at = 0;
    for (int k = 0; k < 3; ++k) {
        Invoke("SendHanger", at);
        at += Random::Range(2.0f, 3.0f);
    }
}

void LevelRunner::SendHanger() {
    ZombieHangers* group = Templates::Instantiate<ZombieHangers>("ZombieHangers", &object());
    if (!group) return;
    group->object().SetActive(true);
    group->InitMe();
    hangers.emplace_back(group);
}

void LevelRunner::AdjustZombies() {
    size_t k = 0;
    for (const Ref<Zombie>& z : zombies) {
        if (!z || z->isDestroyed) continue;
        if (k >= zombiePositions.size() || k >= zombieRotations.size()) break;
        Tweens::MoveLocal(z->object(), zombiePositions[k], 1);
        Tweens::RotateLocal(z->object(), zombieRotations[k], 1);
        ++k;
    }
}

// ---- the player character and the survivor

void LevelRunner::MainSpeech(const std::string& txt) {
    if (!mainCharSpeech) return;
    Object& bubble = *mainCharSpeech;
    bubble.SetActive(true);
    if (mainCharSpeechTxt) Localizer::str(mainCharSpeechTxt.get(), txt, "", false);
    Tweens::Cancel(bubble);
    bubble.transform().SetLocalScale(Vec3::Zero());
    Tweens::Scale(bubble, Util::vect(kSpeechScale), 0.3f).SetEase(Ease::OutBack);
    Tweens::Scale(bubble, Vec3::Zero(), 0.3f).SetEase(Ease::InBack).SetDelay(2);
}

std::string LevelRunner::NextIncomingString() {
    if (incomingStrings.empty()) return {};
    if (incomingStringLoc < 0 || incomingStringLoc >= static_cast<int>(incomingStrings.size())) incomingStringLoc = 0;
    std::string line = incomingStrings[static_cast<size_t>(incomingStringLoc)];
    incomingStringLoc += 1;
    if (incomingStringLoc >= static_cast<int>(incomingStrings.size())) incomingStringLoc = 0;
    return line;
}

void LevelRunner::MoveManLeft() {
    if (!runningMan) return;
    Tweens::Cancel(runningMan->object());
    Tweens::MoveLocalZ(runningMan->object(), kManLeftZ, 1);
    runningMan->MovePetLocation(1, 1);
    if (!runningMan->pet) Invoke("MoveManRight", 5.5f);
}

void LevelRunner::MoveManRight() {
    if (!runningMan) return;
    Tweens::MoveLocalZ(runningMan->object(), kManRightZ, 1);
    runningMan->MovePetLocation(0, 1);
    Invoke("MoveManLeft", 3.5f);
}

void LevelRunner::SnapLeft() {
    if (!runningMan) return;
    CancelInvoke("MoveManLeft");
    Tweens::Cancel(runningMan->object());
    Vec3 p = runningMan->transform().localPosition();
    p.z = kManLeftZ;
    runningMan->transform().SetLocalPosition(p);
    runningMan->MovePetLocation(1, 0);
    if (!runningMan->pet) Invoke("MoveManRight", 5.5f);
}

void LevelRunner::ShowSupriseTxt() {
    if (runningMan) runningMan->OMG();
}

void LevelRunner::Pulse() {
    CancelInvoke("Pulse");
    if (textCenter) {
        Object& label = *textCenter;
        Tweens::Cancel(label);
        label.transform().SetLocalScale(Util::vect(0.1f));
        Tweens::Scale(label, Util::vect(0.11f), 0.1f).SetLoopPingPong(2);
    }
    Invoke("Pulse", 1.5f);
}

void LevelRunner::KillPulse() {
    CancelInvoke("Pulse");
    if (!textCenter) return;
    Tweens::Cancel(*textCenter);
    textCenter->transform().SetLocalScale(Util::vect(0.1f));
}

// ---- the running street

void LevelRunner::FixedUpdate() {
    if (isInit) return;  // a backdrop is never set up: it has no runner to hurt
    Core* core = gv::core;
    const bool survivor = HasSurvivor();
    const bool vehicleIsRunner = !survivor && !isBoss;
    if (vehicleIsRunner && !Shown(core ? core->levelComplete.get() : nullptr) &&
        !Shown(core ? core->retry.get() : nullptr)) {
        deathCounter += 1;
        if (core && core->damageFader) core->damageFader->SetFade();
    }
    deathCounter = std::min(deathCounter, deathCounterMax);
    if (isHitting) {
        deathCounter -= 1;
        if (vehicleIsRunner) deathCounter -= 1;
        if (survivor) runningMan->SetHealth();
    }

    fireRate = std::max(fireRate - 1, 0.0f);
    if (isFiring && canTarget && fireRate <= 0 && gun) {
        gun->Fire(false);
        fireRate = static_cast<float>(kFireRhythm) - gun->fireRate;
    }
    if (gun && gun->isReloading) gun->Unfire();
    else FaceTarget();
}

void LevelRunner::Firing() {
    if (rescueState != 0) return;
    isFiring = true;
}

void LevelRunner::StopFiring() {
    isFiring = false;
    if (gun) gun->Unfire();
}

void LevelRunner::WasTapped() {
    if (gun) gun->Fire(false);
}

void LevelRunner::Down() { WasTapped(); }

void LevelRunner::ToggleTarget(bool canTarget_) {
    canTarget = canTarget_;
    Show(target, canTarget);
    if (gun) Show(gun->gunTarget, canTarget);
}

void LevelRunner::FaceTarget() {
    if (gunRotator && target) gunRotator->transform().LookAt(target->transform().position());
}

void LevelRunner::ResetTarget() {
    if (gv::core && gv::core->touchDragger) gv::core->touchDragger->ResetTarget();
}

void LevelRunner::ThrowGrenade() {
    if (gun) gun->DisableTarget();
    if (grenadeExplode) grenadeExplode->Throw();
    if (gv::core) Show(gv::core->bombButton, false);
}

// ---- what the zombies report

void LevelRunner::TargetDestroyed() {
    isHitting = false;
    if (rescueState == 1) return;
    aliveZombies -= 1;
    gv::CountUp(pd::saveData().killedCount);
    if (SimpleLevelBar* bar = LevelBar()) {
        bar->current += 1;
        bar->SetBar();
    }
    if (zombieCar) {
        zombieCar->ZombieKilled();
        return;
    }
    if (!isBoss && pd::saveData().hiddenLevelID >= 1 && grenadeExplode) grenadeExplode->FillBomb();
    // A street already lost stays lost and sends nothing more; a kill from the
    // clear's own sweep (or the uncounted exploding zombie's) does not clear it again.
    if (isLost || isCleared) return;
    if (aliveZombies > 0 || isBoss || !SendExtras()) return;
    isCleared = true;

    VerifyZombiesDead();
    Core* core = gv::core;
    deathCounter = deathCounterMax;
    if (core && core->damageFader) core->damageFader->Close();
    if (grenadeExplode) grenadeExplode->EndTutorial();
    rescueState = 1;

    if (BulletMeter* meter = Bullets()) meter->object().SetActive(false);
    if (Reloader* reloader = ReloadPanel()) reloader->Close();
    if (core) Show(core->bombButton, false);
    if (grenadeExplode) Show(grenadeExplode->bomb, false);

    CancelInvoke("MoveManLeft");
    CancelInvoke("MoveManRight");
    if (gun) {
        gun->Unfire();
        gun->CancelReenable();  // a reload's or a throw's: the aim stays away through the grab
    }
    HideAim();

    if (HasSurvivor()) {
        MoveManLeft();
        runningMan->RotateHead();
        Invoke("BeginRescue", 1.5f);
        if (runningMan->health) runningMan->health->object().SetActive(false);
    } else {
        Invoke("LevelCompleteCameraMove", 1.5f);
        Invoke("OffHand", 1.5f);
    }

    CancelInvoke("MoveManRight");
    if (core && core->touchDragger) core->touchDragger->object().SetActive(false);
    isFiring = false;
    if (gun) {
        gun->Unfire();
        Show(gun->gunLine, false);
    }
    if (MoneyUI* money = core && core->mainUI ? core->mainUI->money.get() : nullptr) money->object().SetActive(false);
}

void LevelRunner::VerifyZombiesDead() {
    // Deaths may append (a splitter's halves): walk the zombies there were.
    const size_t count = zombies.size();
    for (size_t i = 0; i < count; ++i) {
        Zombie* z = zombies[i].get();
        if (!z || z->isDestroyed) continue;
        if (ChunkSticker* s = z->sticker()) s->chunked = false;
        z->ExplodeMe();
    }
}

int LevelRunner::KillAtOnce(Zombie& z) {
    gv::AddGold(1);
    z.isDestroyed = true;
    Destroy(&z.object());
    TargetDestroyed();
    return 1;
}

int LevelRunner::GrenadeExploded() {
    Log::Info("************** GRENADE EXPLODE: " + std::to_string(aliveZombies) + " " + std::to_string(zombies.size()));
    int killed = 0;
    const size_t count = zombies.size();
    for (size_t i = 0; i < count; ++i) {
        Log::Info("CHECK ZOMB: " + std::to_string(i));
        Zombie* z = zombies[i].get();
        if (!z || z->isDestroyed || z->transform().localPosition().x <= kGrenadeReachX) continue;
        Log::Info("ZOMB KILL: ");
        killed += KillAtOnce(*z);
    }
    Util::Vibrate(HapticType::HeavyImpact);
    if (gv::core) gv::core->UpdateCoins();
    return killed;
}

int LevelRunner::GrenadeExplodedZomb(Zombie& trans) {
    const float x = trans.transform().localPosition().x;
    Log::Info("ZOMBIES COUNT: " + std::to_string(zombies.size()));
    int killed = 0;
    const size_t count = zombies.size();
    for (size_t i = 0; i < count; ++i) {
        Zombie* z = zombies[i].get();
        if (!z || z->myType.isBomb || z->isDestroyed) continue;
        const float zx = z->transform().localPosition().x;
        Log::Info("CHECK RANGE: " + std::to_string(zx) + " " + std::to_string(x - 15) + " " + std::to_string(x + 15));
        if (zx <= x - 15 || zx >= x + 15) continue;
        killed += KillAtOnce(*z);
    }
    Util::Vibrate(HapticType::HeavyImpact);
    if (gv::core) gv::core->UpdateCoins();
    return killed;
}

void LevelRunner::SplitZombie(Zombie& zomb) {
    for (const float side : {-1.0f, 1.0f}) {
        Zombie* half = Instantiate(zomb, zomb.object().parent());
        if (!half) continue;
        half->transform().SetLocalScale(Util::vect(zomb.savedScale));  // not caught mid-flash
        half->SetScaler(zomb.geom ? zomb.geom->transform().localScale().x * 0.5f : 0.5f);
        const Vec3 p = half->transform().localPosition();
        Tweens::MoveLocalX(half->object(), p.x - Random::Range(0.0f, 3.0f), 0.2f).SetEase(Ease::OutQuad);
        Tweens::MoveLocalZ(half->object(), std::clamp(p.z + side, -3.39f, 3.39f), 0.2f).SetEase(Ease::OutQuad);
        half->healthMax = static_cast<int>(std::floor(zomb.healthMax * 0.5f));
        half->myType = zomb.myType;
        half->ResetSplit();
        zombies.emplace_back(half);
        aliveZombies += 1;
        half->splitCount -= 1;
    }
}

void LevelRunner::StopSending() {
    isLost = true;
    if (grenadeExplode) grenadeExplode->EndTutorial();  // the hint's slow motion ends with the fight
    for (const char* sender : {"SendMoreMain", "SendMoreZombie", "SendWaveZombie", "SendWindowZombie", "SendHanger"})
        CancelInvoke(sender);
}

void LevelRunner::CatchPlayer() {
    if (caughtPlayer) return;
    caughtPlayer = true;
    StopSending();
    CancelInvoke("MoveManLeft");
    CancelInvoke("MoveManRight");
    if (runningMan) {
        Tweens::Cancel(runningMan->object());
        runningMan->Die();
    }
    for (const Ref<Zombie>& z : zombies) {
        if (!z) continue;
        if (ChunkSticker* s = z->sticker()) s->SetEnabled(true);
        z->CaughtPlayer();
    }
    if (zombieCar) zombieCar->CaughtPlayer();
    if (gun) gun->CancelReenable();
    Invoke("DelayedEnd", 1.5f);
}

void LevelRunner::DelayedEnd() {
    ClearZombies();
    if (runningMan) Destroy(&runningMan->object());
    if (gv::core && gv::core->retry) gv::core->retry->Open();
}

void LevelRunner::ExplodeCar() {
    // Several zombies, or steps of one frame, may report it; and a street that
    // is lost (or was skipped since) is not lost again.
    if (carDestroyed || isLost) return;
    carDestroyed = true;
    gv::PlaySFX(Sfx::Explosion);
    StopSending();
    Core* core = gv::core;
    if (explodeCar) explodeCar->Play();
    deathCounter = deathCounterMax;
    if (core && core->damageFader) core->damageFader->Close();
    if (zombieBoss) zombieBoss->object().SetActive(false);
    Util::Vibrate(HapticType::HeavyImpact);
    if (tractor) tractor->StopMoving();
    if (grenadeExplode) Show(grenadeExplode->bomb, false);
    if (Runner_SceneManager* scenery = Scenery()) scenery->TweenSpeed(0, 0.5f);
    ClearZombies();
    if (zombieCar) zombieCar->CaughtPlayer();  // the truck stops where it is, and goes with the street
    ToggleCrowd(false);

    if (tractor) {
        Object& car = tractor->object();
        roadRotation_ = car.transform().localEulerAngles();
        roadY_ = car.transform().localPosition().y;
        // Over on its back: half a turn about the axis across the road.
        Tweens::RotateLocal(car, roadRotation_ + Vec3{178.943f, -0.33f, -1.5f}, 0.6f);
        Tweens::MoveLocalY(car, roadY_ + 18.319f, 0.3f).SetEase(Ease::OutQuad);
        Tweens::MoveLocalY(car, roadY_ + 5.409f, 0.3f).SetEase(Ease::InQuad).SetDelay(0.3f);
    }
    if (gun) gun->CancelReenable();
    Show(gunRotator, false);
    Show(mainChar0, false);
    MoveCamera({-9.17f, 13.67f, -17.55f}, {-2.502f, 117.797f, 40.615f}, 0.4f, true);

    if (BulletMeter* meter = Bullets()) meter->object().SetActive(false);
    if (core && core->touchDragger) core->touchDragger->object().SetActive(false);
    if (core && core->retry) core->retry->Invoke("Open", 1.5f);
    if (runningMan) Destroy(&runningMan->object());
}

void LevelRunner::ResetCar() {
    carDestroyed = false;
    if (tractor) {
        Tweens::Cancel(tractor->object());
        Transform& t = tractor->transform();
        t.SetLocalEulerAngles(roadRotation_);
        Vec3 p = t.localPosition();
        p.y = roadY_;
        t.SetLocalPosition(p);
    }
    Show(gunRotator, true);
    if (tractor) tractor->StartMoving();
}

void LevelRunner::ClearZombies() {
    for (const Ref<Zombie>& z : zombies) {
        if (!z) continue;
        z->isDestroyed = true;
        Destroy(&z->object());
    }
    zombies.clear();
}

// ---- the end of a won street

void LevelRunner::BeginRescue() {
    Core* core = gv::core;
    if (SimpleLevelBar* bar = LevelBar()) bar->object().SetActive(false);
    if (BulletMeter* meter = Bullets()) {
        meter->object().SetActive(false);
        meter->CancelReload();
    }
    if (Reloader* reloader = ReloadPanel()) reloader->Close();
    HideAim();
    Show(hand, true);
    MoveCamera({0.57f, 0.36f, -4.27f}, {3.621f, 79.708f, 19.178f}, 0.5f, false, Ease::InOutQuad);
    // The gun stays on its mount, out of the hand's way in this vehicle. The
    // hand reaches out from behind to where the template holds it.
    if (hand) {
        const Vec3 reach = hand->transform().localPosition();
        hand->transform().SetLocalPosition(reach + kHandReach);
        Tweens::MoveLocal(*hand, reach, 0.5f).SetEase(Ease::InOutQuad);
    }
    if (core && core->endSpeech) core->endSpeech->Invoke("Open", 0.4f);
    if (GrabMeter* meter = core && core->mainUI ? core->mainUI->grabMeter.get() : nullptr) meter->Invoke("Open", 1);
}

void LevelRunner::JumpMan() {
    Core* core = gv::core;
    if (Runner_SceneManager* scenery = Scenery()) scenery->TweenSpeed(20, 0.3f);
    if (core && core->endSpeech) core->endSpeech->Close();
    HideAim();
    if (runningMan) {
        Object& man = runningMan->object();
        if (auto* animator = man.GetComponentInChildren<Animator>()) animator->Play("Jump");
        // Into the seat, where the seated copy then shows.
        const Object* parent = man.parent();
        const Vec3 seat = sittingManRef && parent
                              ? parent->transform().InverseTransformPoint(sittingManRef->transform().position())
                              : man.transform().localPosition();
        Tweens::MoveLocal(man, seat, 0.5f);
        Tweens::RotateLocal(man, {-3.999f, 90.231f, 2.096f}, 0.5f);
    }
    Invoke("LevelCompleteCameraMove", 0.4f);
    Invoke("OffHand", 0.5f);
}

void LevelRunner::LevelCompleteCameraMove() {
    MoveCamera({-20.6f, 2.1f, -8.7f}, {3.048f, 172.601f, 14.546f}, 0.4f, false);
}

void LevelRunner::OffHand() {
    if (Runner_SceneManager* scenery = Scenery()) scenery->ClearSides();
    if (HasSurvivor()) {
        runningMan->object().SetActive(false);
        if (sittingMan) {
            sittingMan->object().SetActive(true);
            sittingMan->Sit();
        }
    }
    Show(hand, false);
    if (gunRotator) {
        gunRotator->transform().SetLocalPosition({-0.04f, 1.03f, -0.97f});
        gunRotator->transform().SetLocalEulerAngles({0, 178.241f, 0});
    }
    if (gun) Show(gun->gunLine, false);
    if (gv::core && gv::core->levelComplete) gv::core->levelComplete->Open();
}

void LevelRunner::FailCatch() {
    if (runningMan) runningMan->Fall();
    HideAim();
    Invoke("DelayedEndCatch", 1.5f);
    if (gv::core && gv::core->endSpeech) gv::core->endSpeech->Close();
    Show(hand, false);
}

void LevelRunner::DelayedEndCatch() {
    if (gv::core && gv::core->retryReward) gv::core->retryReward->Open();
}

void LevelRunner::EndGrabYesReward() {
    if (Runner_SceneManager* scenery = Scenery()) scenery->TweenSpeed(0, 1);
    if (runningMan) {
        if (runningMan->sticker) runningMan->sticker->SetEnabled(false);
        runningMan->object().SetParent(&object());
        runningMan->StandUp();
        Tweens::MoveLocalX(runningMan->object(), -4.75f, 2);
    }
    Invoke("JumpMan", 2);
}

void LevelRunner::EndGrabNoReward(bool isRetry) {
    if (runningMan) Destroy(&runningMan->object());
    if (sittingMan) {
        if (!isRetry) {
            Destroy(&sittingMan->object());
        } else {
            sittingMan->object().SetActive(true);
            sittingMan->Sit();
        }
    }
    gv::runnerLoadPath = "";
    if (gv::core && gv::core->home) gv::core->home->savedMoneyAmount = 0;
    if (isBoss) {
        pd::saveData().bossCounter = 0;
        EndTreasure();
        return;
    }
    Invoke("LevelCompleteCameraMove", 0);
    Invoke("OffHand", 0.1f);
}

// ---- helpers of the running street

void LevelRunner::HideAim() {
    Show(target, false);
    if (gun) Show(gun->gunTarget, false);
}

void LevelRunner::MoveCamera(const Vec3& position, const Vec3& rotation, float seconds, bool cancelFirst, Ease ease) {
    if (!gv::core || !gv::core->cameraMover) return;
    Object& rig = *gv::core->cameraMover;
    if (cancelFirst) Tweens::Cancel(rig);
    Tweens::MoveLocal(rig, position, seconds).SetEase(ease);
    Tweens::RotateLocal(rig, rotation, seconds).SetEase(ease);
}

SimpleLevelBar* LevelRunner::LevelBar() {
    return gv::core && gv::core->mainUI ? gv::core->mainUI->levelBar.get() : nullptr;
}

BulletMeter* LevelRunner::Bullets() { return gv::core && gv::core->mainUI ? gv::core->mainUI->bullets.get() : nullptr; }

Reloader* LevelRunner::ReloadPanel() {
    return gv::core && gv::core->mainUI ? gv::core->mainUI->reloader.get() : nullptr;
}

void LevelRunner::DelayedBossDestroy() {
    if (gun && gun->camBullet) gun->camBullet->HitBoss();
}

}  // namespace ravel::game
