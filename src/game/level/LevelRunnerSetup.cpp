/*
 * Sets up a street in one pass and later feeds more zombies into it. InitMe runs its steps in a
 * fixed order: they read the street's definition into lvlDetails, load the survivor, build the
 * starting zombies and finally size the level bar from what was built. After that SendExtras
 * decides what comes next, first the reinforcement groups and then at most one extra event, mostly
 * by scheduling senders with Invoke. The two halves share lvlDetails, sendMoreCounter, the zombies
 * list and aliveZombies, which is raised before the delayed zombies of a group exist.
 */
#include "game/level/LevelRunner.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Boss.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MoneyUI.h"
#include "game/core/SaveData.h"
#include "game/core/SimpleLevelBar.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/TutorialManager.h"
#include "game/level/ChunkSticker.h"
#include "game/level/LevelDetails.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieHangers.h"
#include "game/level/ZombieTypes.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/DamageFader.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"
#include "game/services/GA.h"

// Setting the street up (InitMe and its steps, the starting zombies, the
// survivor choice) and sending its later zombies.

namespace ravel::game {

namespace {

// Accepts null because ReadDetails logs the cached definition before GetLevelDetails has been
// called.
std::string Describe(const LevelDetail* d) {
    if (!d) return "none";
    return d->_zomb._path + " sendMore " + std::to_string(d->sendMore) + " sendMoreCount " +
           std::to_string(d->sendMoreCount) + " extra " + std::to_string(d->extra) + " sendCount " +
           std::to_string(d->sendCount) + " sendBomber " + std::to_string(d->sendBomber) + " eliteCount " +
           std::to_string(d->eliteCount);
}

}  // namespace

// ---- set-up

// Each step may read what the ones before it set; their order is the street's.
void LevelRunner::InitMe(bool isBoss_, bool isInit_) {
    // A backdrop stops here with no definition read, no zombies and no timers started, so
    // lvlDetails may still be null afterwards; BuildZombies and SendExtras fetch it themselves for
    // that reason.
    isInit = isInit_;
    if (isInit) {
        // A backdrop for the city screen: only the vehicle's model, so that the
        // player does not stand on thin air.
        if (tractor) tractor->RefreshVehicle();
        return;
    }
    goldAtStart = pd::saveData().gold;  // what the street earns shows at its end
    // The street kind comes first because ReadDetails tests isBoss, and because it resets the
    // survivor's path, which ReadDetails may still replace with the debug one before LoadSurvivor
    // uses it.
    SetStreetKind(isBoss_);
    ReadDetails();
    // Must precede StartScenery, which copies it into deathCounter. At the 0.02 s physics step set
    // there, 750 steps are 15 s.
    deathCounterMax = 750;
    GA::LogCustom(pd::saveData().autoAim == 1 ? "PlayedLevelAutoAimON" : "PlayedLevelAutoAimOFF", -1);
    LoadSurvivor();
    StartScenery();
    // Both copies are needed: PlaceSurvivor dereferences them without checking.
    if (runningMan && sittingMan) PlaceSurvivor();
    if (TouchDragger* dragger = Dragger()) dragger->ResetTarget();
    Show(hand, false);
    Pulse();
    if (isBoss) StageBoss();
    else StageZombies();
    ShowControls();
    ReleaseCameraRig();
    ArmGun();
    StartStreet();
    // Sent only now because BuildZombies empties the zombies list, and ahead of FillLevelBar
    // because the bar's length is taken from that list's size.
    if (lvlDetails->sendBomber == 1) SendExploder();
    FillLevelBar();
    // ShowControls may have shown the bomb and ArmGun has reset it, so a boss street hides it
    // after both.
    if (isBoss && grenadeExplode) Show(grenadeExplode->bomb, false);
    Log::Info("== LEVEL RUNNER INIT DONE");
}

// The bar is shown again first, since an earlier boss street may have left it hidden. Hiding it
// also makes FillLevelBar return early.
void LevelRunner::SetStreetKind(bool isBoss_) {
    SimpleLevelBar* bar = LevelBar();
    if (bar) bar->object().SetActive(true);
    isBoss = isBoss_;
    if (isBoss) {
        if (bar) bar->object().SetActive(false);
        gv::runnerLoadPath = "";
    }
}

// d is a reference into the shared definition, so each change made here stays visible to whoever
// reads that definition later. The order of the tests below decides which rule wins.
void LevelRunner::ReadDetails() {
    Log::Info("== LEVEL RUNNER INIT: " + Describe(LevelDetails::cachedDetail.get()));
    lvlDetails = LevelDetails::GetLevelDetails();
    LevelDetail& d = *lvlDetails;
    // The king is the debug setting's neutral value: only a different kind replaces the street's
    // own.
    if (gv::debugZombiePath._path != ZombieTypes::zombies[ZombieTypes::kKing]._path) d._zomb = gv::debugZombiePath;
    Log::Info("ZOMBIE PATHS IS: " + d._zomb._path);
    if (d._zomb.isSplitter) d.sendMore = 0;
    // From level 16 on, the roll yields 0 to 99, so 0 to 29 add the exploding zombie: a 30%
    // chance. The roll only ever adds one; a definition that already asks for it keeps it, unless
    // the kind flies.
    if (pd::saveData().hiddenLevelID >= 16) {
        if (Random::Range(0, 100) < 30) d.sendBomber = 1;
        if (d._zomb.isFlying) d.sendBomber = 0;
    }
    if (isBoss || d._zomb.isSplitter) d.sendBomber = 0;
    // Comes after the boss and splitter rule, so the debug switch brings the exploding zombie even
    // there.
    if (gv::debugBomber) d.sendBomber = 1;
    if (!gv::debugRunner.empty()) gv::runnerLoadPath = gv::debugRunner;
    // The groups left are counted down here in the runner, which leaves the definition's sendMore
    // intact for the next time the street is read.
    sendMoreCounter = d._zomb.canSendMore ? d.sendMore : 0;
}

void LevelRunner::LoadSurvivor() {
    // A name that is no survivor builds nobody: the street then runs without one.
    if (!gv::runnerLoadPath.empty()) {
        // Two separate instances of the same survivor: one runs beside the vehicle while the other
        // waits, hidden, to be seen seated in it.
        runningMan = RunningMan::Load(gv::runnerLoadPath, &object());
        sittingMan = RunningMan::Load(gv::runnerLoadPath, &object());
    }
    if (DamageFader* fader = Fader()) {
        // Without a survivor the zombies hurt the vehicle, which the fader shows.
        if (runningMan) fader->Close();
        else fader->Open();
    }
}

void LevelRunner::StartScenery() {
    RenderSettings::shadowDistance = kShadowDistance;
    if (standingMan) standingMan->object().SetActive(false);
    // Time scale and step are put back to fixed values so that nothing left by an earlier scene
    // carries over. Health and the fire rhythm are counted in physics steps, so changing 0.02
    // changes how long both last.
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
    if (Runner_SceneManager* scenery = Scenery()) {
        scenery->speed = 20;
        scenery->OnSides();
        scenery->ToggleSky(false);
    }
    deathCounter = deathCounterMax;
}

void LevelRunner::PlaceSurvivor() {
    runningMan->object().SetActive(true);
    sittingMan->object().SetActive(false);
    if (runningManRef) Util::MirrorRef(runningMan->object(), *runningManRef);
    if (sittingManRef) Util::MirrorRef(sittingMan->object(), *sittingManRef);
    sittingMan->Sit();
    // A survivor with a pet takes the left side at once; the others start their sway from the
    // reference placement a second later.
    if (runningMan->pet) SnapLeft();
    Invoke(&LevelRunner::MoveManLeft, 1);
    runningMan->SetRunning(false, false);
    sittingMan->SetSitting();
}

void LevelRunner::StageZombies() {
    BuildZombies(false, false, false);
    if (MoneyUI* money = Money()) money->object().SetActive(true);
}

void LevelRunner::ShowControls() {
    Show(BombButton(), false);
    if (grenadeExplode) Show(grenadeExplode->bomb, pd::saveData().hiddenLevelID >= 1);
    // On a boss street the aimer is left as it is here; RemakeWorld switches it on when the fight
    // begins.
    if (TouchDragger* dragger = Dragger(); dragger && !isBoss) dragger->object().SetActive(true);
}

void LevelRunner::ReleaseCameraRig() {
    Object* rig = CameraRig();
    // CameraRig is null without a game controller, so past this check gv::core can be used.
    if (!rig) return;
    // Released from whatever carried it (the finishing shot's bullet) to the
    // main scene's root, where its street pose is given.
    rig->SetParent(gv::core->object().parent(), false);
    // The pose is local, so it has to be given after the change of parent.
    rig->transform().SetLocalPosition(Core::kStreetCameraPosition);
    rig->transform().SetLocalEulerAngles(Core::kStreetCameraRotation);
}

void LevelRunner::ArmGun() {
    // While laser rounds remain, the offer's gun is noted before SetGunType runs.
    if (OfferPopup* offer = Offer(); offer && gv::laserRounds != 0) gv::tempOfferGunID = offer->gunID;
    if (gun) gun->SetGunType();
    if (BulletMeter* meter = Bullets()) meter->object().SetActive(true);
    if (grenadeExplode) grenadeExplode->ResetBomb();
}

void LevelRunner::StartStreet() {
    SaveData& sd = pd::saveData();
    if (TutorialManager* tutorials = Tutorials(); tutorials && sd.hiddenLevelID == 0) tutorials->ShowTutorial("start");
    if (!isBoss) Invoke(&LevelRunner::ShowSupriseTxt, 7);
    // Raised before the offer is opened just below, so that Open already meets the retry's value.
    if (gv::didRetry) sd.offeredCount = 999;
    if (OfferPopup* offer = Offer()) offer->Open(true);
    if (tractor) tractor->Begin();
    if (TouchDragger* dragger = Dragger()) dragger->CheckAim(false);
}

void LevelRunner::FillLevelBar() {
    SimpleLevelBar* bar = LevelBar();
    // A boss street's bar is hidden and needs no length.
    if (!bar || !bar->object().activeSelf()) return;
    const LevelDetail& d = *lvlDetails;
    const int extraCount = ExtraZombieCount(ExtraNow());
    // -1 stands for the default of 8, as in SendMoreMain; the two must agree. For example, 10
    // starting zombies, 2 groups of 8 and a wave of 8 give a bar of 10 + 16 + 8 = 34.
    const int perGroup = d.sendMoreCount == -1 ? 8 : d.sendMoreCount;
    Log::Info("BAR CHECKING " + std::to_string(zombies.size()) + " " + std::to_string(perGroup) + " " +
              std::to_string(sendMoreCounter) + " " + std::to_string(extraCount));
    // One splitter splitting twice gives 1 + 2 + 4 kills.
    bar->maxBar = d._zomb.isSplitter
                      ? 7.0f
                      : static_cast<float>(static_cast<int>(zombies.size()) + perGroup * sendMoreCounter + extraCount);
    bar->current = 0;
    bar->SetBar();
}

int LevelRunner::ExtraNow() const {
    if (!lvlDetails) return 0;
    // -1 means the event follows the saved rotation extrasLoc, which SendExtras moves on; any
    // other value is the event itself.
    return lvlDetails->extra == -1 ? pd::saveData().extrasLoc : lvlDetails->extra;
}

// These numbers repeat what the senders add to aliveZombies: 8 in SendWave, 10 in
// SendWindowZombies, 12 in SendHangingZombies. Change them together, or the bar's length no longer
// fits the event. The truck adds its own riders in its InitMe.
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

// Only creates and places the zombie. The caller still has to call its InitMe and add it to
// zombies; null means the template could not be made.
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
    // The crowd's kind is written into the shared definition before it is copied into kind, so
    // everything below already works with it.
    if (isBoss_) {
        const bool among = zombieBoss && zombieBoss->isAmong;
        d._zomb = ZombieTypes::zombies[among ? ZombieTypes::kAmong : ZombieTypes::kBasic];
    }
    const ZombieType kind = d._zomb;
    const bool first = pd::saveData().hiddenLevelID == 0;
    // From here on the later blocks override the earlier ones. BossIntro passes both isFake and
    // isBoss: the fake crowd's 30 is replaced by 10, and its range by -30 to -60.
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
    // A retry keeps about 70% of the zombies: 10 become 7, and a lone splitter stays 1 because 0.7
    // rounds up. The debug amount and the elites are applied afterwards and are not reduced.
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
    // Elites come on top of the count: 7 zombies and 2 elites make 9. A splitter street adds none;
    // its first zombie is made elite instead.
    if (!kind.isSplitter) aliveZombies += d.eliteCount;

    // Lanes in two alternating groups 1.8 apart: lanes - 1 from laneA (later
    // laneB + 0.44), then lanes from laneB.
    float lane = laneA;
    int row = 0;
    bool groupOne = true;
    for (int i = 0; i < aliveZombies; ++i) {
        // Only the lane across the road is regular; the distance along it is random, so a group
        // does not form a straight row. On the first street they all stand on the centre line.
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
            // MakeZombie activated it before its kind and fake flag were known; switching it off
            // and on repeats the activation with both set.
            zomb->object().SetActive(false);
            zomb->object().SetActive(true);
        }
        // With the usual 4 lanes, the first group of a real street stands at z -3.56, -1.76 and
        // 0.04, the next at -4, -2.2, -0.4 and 1.4, then the first pattern repeats. The lane moves
        // on even when a zombie could not be made, so the others keep their places.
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
    // Recorded only after the elites have been moved, so AdjustZombies works with the final
    // places.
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
        // The side is taken before the null check, so the second candidate stands at +kChoiceZ
        // even if the first failed to load.
        const float z = sides[k++];
        if (!man) continue;
        man->object().SetActive(true);
        if (runningManRef) Util::MirrorRef(man->object(), *runningManRef);
        Vec3 p = man->transform().localPosition();
        p.z = z;
        // Set after MirrorRef, which would otherwise overwrite the side; only z differs from the
        // reference placement.
        man->transform().SetLocalPosition(p);
    }
    if (choiceMan0) choiceMan0->RotateHead();
    for (RunningMan* man : {choiceMan0.get(), choiceMan1.get()})
        if (man) man->SetRunning(true, false);
    lvlDetails = LevelDetails::GetLevelDetails();
    BuildZombies(true, false, false);
}

std::shared_ptr<Material> LevelRunner::GetZombieColor() {
    gv::zombieColorID = 4;
    if (zombieColors.empty()) return nullptr;
    // The upper bound is exclusive for whole numbers, so the index stays inside the list.
    return zombieColors[Random::Range(0, static_cast<int>(zombieColors.size()))];
}

void LevelRunner::ClearLevel() {
    for (const Ref<ZombieHangers>& group : hangers)
        if (group) Destroy(&group->object());
}

// ---- sending zombies

bool LevelRunner::SendExtras() {
    if (!lvlDetails) lvlDetails = LevelDetails::GetLevelDetails();
    // One group goes out per call. With sendMoreCounter at 2, the first two calls return false and
    // the third reaches the extra event.
    if (sendMoreCounter > 0) {
        if (pd::saveData().hiddenLevelID == 0) Invoke(&LevelRunner::SendMoreMain, 1);
        else SendMoreMain();
        return false;
    }
    if (!lvlDetails->_zomb.canBeExtra) return true;
    if (gv::didRetry) {
        hasSentExtras = true;  // a retried street never gets its extra event
        return true;
    }
    if (hasSentExtras) return true;
    // Set before the event is chosen, so a later call returns true whether or not this street had
    // one.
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
    // Moves on only after the switch has read ExtraNow. The rotation runs 0, 1, 2, 3, 4 and back
    // to 0; 0 sends nothing, yet it still advances, so the next such street gets the wave.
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

void LevelRunner::SendGroup(void (LevelRunner::*sender)(), int count, float first, float apart) {
    RenderSettings::shadowDistance = kShadowDistance;
    for (int k = 0; k < count; ++k) {
        // Counted when scheduled and not when the zombie appears, so aliveZombies cannot run out
        // while part of the group is still to come. SendWave's 8, first after 1 s and 0.3 s apart,
        // arrive from 1 s to 3.1 s.
        aliveZombies += 1;
        Invoke(sender, first + apart * static_cast<float>(k));
    }
}

void LevelRunner::SendMoreMain() {
    sendMoreCounter -= 1;
    const int count = lvlDetails && lvlDetails->sendMoreCount != -1 ? lvlDetails->sendMoreCount : 8;
    SendGroup(&LevelRunner::SendMoreZombie, count, 0, 0.3f);
}

void LevelRunner::SendMoreZombie() {
    if (!lvlDetails) return;
    const ZombieType kind = lvlDetails->_zomb;
    const float x = pd::saveData().hiddenLevelID == 0 ? Random::Range(-20.0f, -10.0f) : Random::Range(-60.0f, -20.0f);
    // The first comes from z -13, the next from 13, and so on; altSide3 belongs to reinforcements
    // alone, so waves and window zombies do not disturb the order.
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
    SendGroup(&LevelRunner::SendWaveZombie, 8, 1, 0.3f);
    MainSpeech(NextIncomingString());
}

void LevelRunner::SendWaveZombie() {
    if (!lvlDetails) return;
    const ZombieType kind = lvlDetails->_zomb;
    // t is the wait before it runs. Ghouls appear at a random point between x 0 and -50 and wait
    // 0.5 to 2 s, basic ones 1.5 to 3 s, other kinds 2 to 4 s.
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
    // The same t goes to the wave mode and to the delayed run, so both speak of the same moment.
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

// The kind has to be changed before the group is scheduled: SendWindowZombie reads it from the
// definition as each zombie appears, between 1 s and 2.8 s later.
void LevelRunner::SendWindowZombies() {
    // In the shared definition: a retry of this street builds ghouls.
    if (lvlDetails) lvlDetails->_zomb = ZombieTypes::zombies[ZombieTypes::kGhoul];
    SendGroup(&LevelRunner::SendWindowZombie, 10, 1, 0.2f);
    MainSpeech(NextIncomingString());
}

void LevelRunner::SendWindowZombie() {
    if (!lvlDetails) return;
    const ZombieType kind = lvlDetails->_zomb;
    const float x = Random::Range(-10.0f, -75.0f);
    // The first appears at z 14.64 turned 180 degrees, the next at -14.64 turned 0, so each faces
    // the road from its own side.
    const bool s = altSide2 == 1;
    altSide2 = s ? 0 : 1;
    // A window above the pavement, and a jump to the road.
    Zombie* z = MakeZombie(kind, {x, -2.74f, s ? -14.64f : 14.64f});
    if (!z) return;
    z->transform().SetLocalEulerAngles({0, s ? 0.0f : 180.0f, 0});
    Tweens::Cancel(z->object());
    // The jump keeps x, so it lands straight across from its window.
    Tweens::MoveLocal(z->object(), {x, -5.5f, Random::Range(-3.0f, 3.0f)}, 0.3f).SetEase(Ease::OutQuad);
    zombies.emplace_back(z);
    z->InitMe(kind);
    z->SetWindowMode();
}

void LevelRunner::SendHangingZombies() {
    // All 12 are counted at once although the groups arrive later: the first with no delay, the
    // second after 2 to 3 s, the third after 4 to 6 s.
    aliveZombies += 12;  // three groups of four
    float at = 0;
    for (int k = 0; k < 3; ++k) {
        Invoke(&LevelRunner::SendHanger, at);
        at += Random::Range(2.0f, 3.0f);
    }
}

void LevelRunner::SendHanger() {
    ZombieHangers* group = Templates::Instantiate<ZombieHangers>("ZombieHangers", &object());
    if (!group) return;
    group->object().SetActive(true);
    group->InitMe();
    // Kept so that ClearLevel can destroy the groups still there.
    hangers.emplace_back(group);
}

void LevelRunner::AdjustZombies() {
    size_t k = 0;
    for (const Ref<Zombie>& z : zombies) {
        if (!z || z->isDestroyed) continue;
        // k advances only for standing zombies, so places are handed out in order: with the first
        // of three gone, the other two take places 0 and 1. Zombies sent later are in the list
        // without a place of their own, so the loop ends once the recorded ones are used up.
        if (k >= zombiePositions.size() || k >= zombieRotations.size()) break;
        Tweens::MoveLocal(z->object(), zombiePositions[k], 1);
        Tweens::RotateLocal(z->object(), zombieRotations[k], 1);
        ++k;
    }
}

}  // namespace ravel::game
