/*
 * Animates the player's speech bubble and the survivor beside the vehicle, and gives the class
 * access to the game's shared parts. The survivor's movement is a chain of delayed calls:
 * MoveManLeft and MoveManRight schedule each other, and SnapLeft puts him on the left at once and
 * schedules the next move right. The accessors at the end go to the one global controller, those
 * for HUD parts by way of its MainUI. They cache nothing, so a caller gets what is held at that
 * moment, possibly null, and must test it before use.
 */
#include "game/level/LevelRunner.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/combat/Boss.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/ScalePulse.h"
#include "game/core/SimpleLevelBar.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/effects/EndSpeech.h"
#include "game/effects/TutorialManager.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieHangers.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunShopGame.h"
#include "game/loot/OfferPopup.h"
#include "game/loot/Treasure.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"

// The street runner's life, the player character and the survivor beside the
// vehicle, and the helpers the other files of the class share.

namespace ravel::game {

namespace {

// What the game controller holds, or null without one.
template <class T>
T* CorePart(Ref<T> Core::*part) {
    // The argument is a pointer to a member, so one template serves the different Ref fields of
    // Core: CorePart(&Core::home) gives gv::core->home.get().
    return gv::core ? (gv::core->*part).get() : nullptr;
}

// What the HUD holds, or null without a controller or a HUD.
template <class T>
T* HudPart(Ref<T> MainUI::*part) {
    // The HUD is itself a part of the controller, so it is fetched through CorePart and one test
    // covers both missing links.
    MainUI* ui = CorePart(&Core::mainUI);
    return ui ? (ui->*part).get() : nullptr;
}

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
        .Reference("treasure", &LevelRunner::treasure)
        .Reference("gunShop", &LevelRunner::gunShop)
        .References("crowd", &LevelRunner::crowd)
        .Reference("explodeCar", &LevelRunner::explodeCar)
        .Reference("textCenter", &LevelRunner::textCenter)
        .Reference("grenadeExplode", &LevelRunner::grenadeExplode)
        .References("hangers", &LevelRunner::hangers);
    // The methods registered by name include the ones this code runs later: MoveManLeft and
    // MoveManRight through Invoke, and Pulse through its beat.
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
        .Method("ExplodeCar", &LevelRunner::ExplodeCar)
        .Method("BeginRescue", &LevelRunner::BeginRescue)
        .Method("JumpMan", &LevelRunner::JumpMan)
        .Method("LevelCompleteCameraMove", &LevelRunner::LevelCompleteCameraMove)
        .Method("OffHand", &LevelRunner::OffHand)
        .Method("DelayedEndCatch", &LevelRunner::DelayedEndCatch)
        .Method("DelayedBossDestroy", &LevelRunner::DelayedBossDestroy)
        .Method("BossFight", &LevelRunner::BossFight)
        .Method("PopTreasure", &LevelRunner::PopTreasure)
        .Method("ShakeTreasure", &LevelRunner::ShakeTreasure)
        .Method("EndTreasure", &LevelRunner::EndTreasure)
        .Method("GunShopCameraMove", &LevelRunner::GunShopCameraMove);
}

LevelRunner* LevelRunner::Current() { return CorePart(&Core::levelRunner); }

// RunningMan is not needed whole to see whether the survivor still exists.
bool LevelRunner::HasSurvivor() const { return Handles::Resolve(runningMan.handle()) != nullptr; }

// ---- the player character and the survivor

void LevelRunner::MainSpeech(const std::string& txt) {
    if (!mainCharSpeech) return;
    Object& bubble = *mainCharSpeech;
    bubble.SetActive(true);
    if (mainCharSpeechTxt) Localizer::str(mainCharSpeechTxt.get(), txt, "", false);
    // Drops the tweens of an earlier line. Otherwise its delayed shrink could close the bubble
    // while the new line is being shown.
    Tweens::Cancel(bubble);
    bubble.transform().SetLocalScale(Vec3::Zero());
    Tweens::Scale(bubble, Util::vect(kSpeechScale), 0.3f).SetEase(Ease::OutBack);
    // Queued together with the growth: the bubble grows from 0 to 0.3 s, stands until 2 s and is
    // gone at 2.3 s. It stays active at scale zero, ready for the next line.
    Tweens::Scale(bubble, Vec3::Zero(), 0.3f).SetEase(Ease::InBack).SetDelay(2);
}

std::string LevelRunner::NextIncomingString() {
    if (incomingStrings.empty()) return {};
    // Brings a position outside the list back to the first line, so the index below is in range.
    if (incomingStringLoc < 0 || incomingStringLoc >= static_cast<int>(incomingStrings.size())) incomingStringLoc = 0;
    std::string line = incomingStrings[static_cast<size_t>(incomingStringLoc)];
    incomingStringLoc += 1;
    // Wraps after the last line: with three lines and position 2, the third is returned and the
    // position goes from 3 to 0.
    if (incomingStringLoc >= static_cast<int>(incomingStrings.size())) incomingStringLoc = 0;
    return line;
}

void LevelRunner::MoveManLeft() {
    if (!runningMan) return;
    Tweens::Cancel(runningMan->object());
    Tweens::MoveLocalZ(runningMan->object(), kManLeftZ, 1);
    runningMan->MovePetLocation(1, 1);
    // The delay counts from the start of the 1 s slide, so he stands on the left for about 4.5 s.
    // With a pet no move back is scheduled and the chain ends here.
    if (!runningMan->pet) Invoke(&LevelRunner::MoveManRight, 5.5f);
}

void LevelRunner::MoveManRight() {
    if (!runningMan) return;
    Tweens::MoveLocalZ(runningMan->object(), kManRightZ, 1);
    runningMan->MovePetLocation(0, 1);
    // Closes the loop: 5.5 s for the left side and 3.5 s for the right make a round of 9 s.
    Invoke(&LevelRunner::MoveManLeft, 3.5f);
}

void LevelRunner::SnapLeft() {
    if (!runningMan) return;
    // A move left still pending from MoveManRight is dropped, as he is about to be there already
    // and it would schedule a further move right.
    CancelInvoke(&LevelRunner::MoveManLeft);
    // Stops a slide in progress, which would otherwise go on changing the position written below.
    Tweens::Cancel(runningMan->object());
    Vec3 p = runningMan->transform().localPosition();
    p.z = kManLeftZ;
    runningMan->transform().SetLocalPosition(p);
    runningMan->MovePetLocation(1, 0);
    // Takes up the same wait as after a slide, so the round goes on from the left; with a pet he
    // stays there.
    if (!runningMan->pet) Invoke(&LevelRunner::MoveManRight, 5.5f);
}

void LevelRunner::ShowSupriseTxt() {
    if (runningMan) runningMan->OMG();
}

// The centre label's beat.
constexpr ScalePulse kCenterPulse{.from = 0.1f, .to = 0.11f, .seconds = 0.1f, .loops = 2, .every = 1.5f};

void LevelRunner::Pulse() { kCenterPulse.Beat(*this, &LevelRunner::Pulse, textCenter.get()); }

// Names the same method and label that Pulse gives to the beat, so the two must be changed
// together.
void LevelRunner::KillPulse() { kCenterPulse.Kill(*this, &LevelRunner::Pulse, textCenter.get()); }

// ---- shared helpers

void LevelRunner::Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

// The street's target and the gun's are separate objects and both are hidden. Show accepts null,
// so target needs no test, but gun is read through and does.
void LevelRunner::HideAim() {
    Show(target, false);
    if (gun) Show(gun->gunTarget, false);
}

// Moves and turns the rig together, in its parent's space, with the same length and easing, so
// both finish at the same time. Without a rig nothing happens.
void LevelRunner::MoveCamera(const Vec3& position, const Vec3& rotation, float seconds, bool cancelFirst, Ease ease) {
    Object* rig = CameraRig();
    if (!rig) return;
    // Must come before the new tweens are added, or it would cancel those too. Without
    // cancelFirst, tweens already on the rig are left alone.
    if (cancelFirst) Tweens::Cancel(*rig);
    Tweens::MoveLocal(*rig, position, seconds).SetEase(ease);
    Tweens::RotateLocal(*rig, rotation, seconds).SetEase(ease);
}

// ---- the parts of the game the street works with

Runner_SceneManager* LevelRunner::Scenery() { return CorePart(&Core::sceneManager); }
TouchDragger* LevelRunner::Dragger() { return CorePart(&Core::touchDragger); }
DamageFader* LevelRunner::Fader() { return CorePart(&Core::damageFader); }
Object* LevelRunner::CameraRig() { return CorePart(&Core::cameraMover); }
Object* LevelRunner::BombButton() { return CorePart(&Core::bombButton); }
OfferPopup* LevelRunner::Offer() { return CorePart(&Core::offer); }
TutorialManager* LevelRunner::Tutorials() { return CorePart(&Core::tutorialManager); }
Home* LevelRunner::HomeScreen() { return CorePart(&Core::home); }
EndSpeech* LevelRunner::Plea() { return CorePart(&Core::endSpeech); }
LevelComplete* LevelRunner::CompleteScreen() { return CorePart(&Core::levelComplete); }
Retry* LevelRunner::RetryScreen() { return CorePart(&Core::retry); }
RetryReward* LevelRunner::SecondChance() { return CorePart(&Core::retryReward); }
// From here on the parts belong to the HUD, so they are null without a HUD even when there is a
// controller.
SimpleLevelBar* LevelRunner::LevelBar() { return HudPart(&MainUI::levelBar); }
BulletMeter* LevelRunner::Bullets() { return HudPart(&MainUI::bullets); }
Reloader* LevelRunner::ReloadPanel() { return HudPart(&MainUI::reloader); }
MoneyUI* LevelRunner::Money() { return HudPart(&MainUI::money); }
GrabMeter* LevelRunner::Grab() { return HudPart(&MainUI::grabMeter); }

}  // namespace ravel::game
