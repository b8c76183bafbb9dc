/*
 * Decides what follows a street and stages it. Open resets the panel and may stop at a popup;
 * ProgressAfterRate then leads either to the boss or stop through CheckEndLevel, or to two
 * survivors through SetupChoices and ContinueChoice. Invoke timers carry the sequence on: the
 * camera rises, BeginChoices starts the slow motion, and a pick goes through Choose to
 * DelayedStart. The gv flags for boss, gun shop, storage and safe house steer the branch, and
 * chosen_ allows one pick a visit.
 */
#include "game/outcomes/Home.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/combat/BossMeter.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/ScalePulse.h"
#include "game/core/StandInLog.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelDetails.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/ChoiceButton.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"
#include "game/services/Ads.h"
#include "game/services/BannerDisplay.h"
#include "game/services/FBook.h"
#include "game/services/GA.h"
#include "game/services/GoogReview.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/SurveyPopup.h"

namespace ravel::game {

namespace {

// The camera rig's poses: over the hub, and the boss's approach and fight.
constexpr Vec3 kHubCameraPosition{-0.57f, 10.39f, -18.34f};
constexpr Vec3 kHubCameraRotation{0, 90.00001f, 35.131f};
constexpr Vec3 kBossCameraPosition{-0.6f, 4.9f, 27.3f};
constexpr Vec3 kBossCameraRotation{0, 90.00001f, 26.343f};
constexpr Vec3 kBossFightCameraPosition{0.32f, 0.21f, -5.01f};
constexpr Vec3 kBossFightCameraRotation{1.106f, 84.902f, 12.204f};

constexpr float kBeat = 0.07f;  // seconds
// The prompt beats every half second; the buttons beat without end once the
// choices begin, the right one kBeat behind the left.
constexpr ScalePulse kPromptPulse{
    .from = Home::kPromptScale, .to = 0.01700001f, .seconds = 0.02f, .loops = 2, .every = 0.5f};
constexpr ScalePulse kButtonPulse{.from = 0.8f, .to = 0.85f, .seconds = kBeat, .loops = 0, .every = 0};

Runner_SceneManager& Scenery() { return *gv::core->sceneManager; }

void ShowMoney(bool on) { gv::core->mainUI->money->object().SetActive(on); }

void HideCrosshair() { gv::core->touchDragger->object().SetActive(false); }

// Position and rotation are separate tweens with the same length and ease, so they arrive
// together. Tweens already on the rig are not cancelled here; a caller that may interrupt an
// earlier move does that first.
void MoveCamera(const Vec3& position, const Vec3& rotation, float seconds, Ease ease) {
    Object& rig = *gv::core->cameraMover;
    Tweens::MoveLocal(rig, position, seconds).SetEase(ease);
    Tweens::RotateLocal(rig, rotation, seconds).SetEase(ease);
}

template <class T>
void Show(const Ref<T>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetScale(Object& o, float s) { o.transform().SetLocalScale({s, s, s}); }

// i within [0, count): a saved index may be out of range.
int Wrap(int i, int count) { return ((i % count) + count) % count; }

}  // namespace

void Home::Reflect(TypeBuilder& t) {
    t.Reference("choice0Btn", &Home::choice0Btn)
        .Reference("choice1Btn", &Home::choice1Btn)
        .Reference("speechBubLeft", &Home::speechBubLeft)
        .Reference("speechBubRight", &Home::speechBubRight)
        .Reference("speechTxtLeft", &Home::speechTxtLeft)
        .Reference("speechTxtRight", &Home::speechTxtRight)
        .Reference("bottomContent", &Home::bottomContent)
        .Reference("pickTxt", &Home::pickTxt)
        .Reference("gunBanner", &Home::gunBanner)
        .Reference("rewardTxt0", &Home::rewardTxt0)
        .Reference("rewardTxt1", &Home::rewardTxt1);
    t.Method("BeginChoices", &Home::BeginChoices)
        .Method("Pulse", &Home::Pulse)
        .Method("Pulse1", &Home::Pulse1)
        .Method("DelayedStart", &Home::DelayedStart)
        .Method("ContinueBoss", &Home::ContinueBoss)
        .Method("ContinueBoss2", &Home::ContinueBoss2)
        .Method("BeginGuns", &Home::BeginGuns)
        .Method("RiseOverHub", &Home::RiseOverHub);
}

void Home::Open() {
    LevelDetails::savedLevel = 0;
    Log::Info("HOME OPENED!");
    Core* core = gv::core;
    object().SetActive(true);
    ShowMoney(true);
    Show(bottomContent, false);
    if (pickTxt) pickTxt->object().SetActive(true);
    if (core->mainUI->reloader) core->mainUI->reloader->CancelReload();
    HideCrosshair();
    // Cleared at each opening, or the last visit's pick would make SelectLeft, SelectRight and
    // GiveReward return at once.
    chosen_ = false;
    for (ChoiceButton* b : {choice0Btn.get(), choice1Btn.get()})
        if (b) b->object().SetActive(true);
    Show(speechBubLeft, false);
    Show(speechBubRight, false);
    core->goog->StartReview();

    SaveData& sd = pd::saveData();
    Log::Info("PRE BOSS CHECK " + std::to_string(gv::streetProgress) + "  " + std::to_string(sd.didAskRate));
    // The flag is set before the popup shows, so the question comes once. The level test is an
    // equality: a record already past 3 is not asked. Returning here also keeps the survey from
    // opening over the rating popup.
    if (sd.didAskRate == 0 && sd.hiddenLevelID == 3) {
        sd.didAskRate = 1;
        core->ratePopup->object().SetActive(true);
        return;  // its buttons go on with ProgressAfterRate
    }
    if (sd.didAskSurvey == 0 && sd.hiddenLevelID > kSurveyAfterLevel) {
        sd.didAskSurvey = 1;
        core->survey->Open();
        return;  // its closing goes on with ProgressAfterRate
    }
    ProgressAfterRate();
}

// Open and both popups meet here, so neither the end-of-road check nor the offer runs until a
// popup has been answered. SetupChoices must precede ContinueChoice, which reads the buttons'
// choicePath.
void Home::ProgressAfterRate() {
    if (CheckEndLevel()) return;
    SetupChoices();
    ContinueChoice();
}

bool Home::CheckEndLevel() {
    Log::Info("IS BOSS: " + std::to_string(gv::isBoss));
    if (gv::isBoss == 1) {
        BeginBoss();
        return true;
    }
    // With no stop flag set the hub stays open for the choice. The boss was tested first, so it
    // wins over a stop.
    if (gv::isGunShop != 1 && gv::isStorage != 1 && gv::isSafeHouse != 1) return false;
    Scenery().TweenZero(0);
    ShowMoney(false);
    // Should several flags be set, the gun shop wins over the safe house, and the storage banner
    // is what remains.
    const char* banner = gv::isGunShop == 1 ? "gunShop" : gv::isSafeHouse == 1 ? "safeHouse" : "scavenge";
    if (gunBanner) gunBanner->ShowBanner(banner, 0, "");
    // The street runner brings the stop in; the flags stay up for it, and the
    // city screen puts them down when the stop ends.
    if (LevelRunner* street = LevelRunner::Current()) street->EnterGunShop();
    Invoke(&Home::BeginGuns, 1);
    return true;
}

// Each button takes the kind at its own saved index, and the index then moves on whether or not
// that survivor is picked. With the six advert kinds, index 5 offers RunningKitten and stores 0; a
// saved -1 wraps to 5 as well, since (-1 % 6 + 6) % 6 is 5.
void Home::SetupChoices() {
    SaveData& sd = pd::saveData();
    const auto offer = [](ChoiceButton* button, Text* rewardTxt, const auto& kinds, int32_t& loc) {
        const int count = static_cast<int>(std::size(kinds));
        const int at = Wrap(loc, count);
        // A missing button gives a reward of 0, and the index still advances.
        const int reward = button ? button->SetChoice(kinds[at]) : 0;
        if (rewardTxt) rewardTxt->text = "$" + std::to_string(reward);
        loc = (at + 1) % count;
    };
    offer(choice0Btn.get(), rewardTxt0.get(), kChoices, sd.rescueLoc);
    offer(choice1Btn.get(), rewardTxt1.get(), kChoicesReward, sd.rescueRewardLoc);
}

void Home::ContinueChoice() {
    Tweens::Cancel(object());
    RenderSettings::shadowDistance = kShadowDistance;
    LevelRunner* street = LevelRunner::Current();
    if (street) {
        if (street->sittingMan) street->sittingMan->object().SetActive(false);
        if (street->standingMan) street->standingMan->object().SetActive(false);
        Show(street->mainChar0, true);
    }
    Object& rig = *gv::core->cameraMover;
    Tweens::Cancel(rig);  // the question's way back to the street's end, if it was still on it
    const Vec3 at = rig.transform().localPosition();
    riseSeconds_ = kHubMoveSeconds;
    if (std::abs(at.x) > kInsideBuildingLine) {
        // The step takes its 0.15 s out of the whole 0.5 s, leaving 0.35 s for the rise, so the
        // camera reaches the hub at the same time either way. From x = -15 it steps to -13,
        // because copysign keeps the side; at exactly 13 it rises at once.
        riseSeconds_ = kHubMoveSeconds - kStepIn;
        Tweens::MoveLocal(rig, {std::copysign(kInsideBuildingLine, at.x), at.y, at.z}, kStepIn).SetEase(Ease::OutQuad);
        Invoke(&Home::RiseOverHub, kStepIn);
    } else {
        RiseOverHub();
    }
    if (street && choice0Btn && choice1Btn) {
        // The runners must be made before the ShowFace calls, which take each face from the runner
        // just created.
        street->MakeChoiceRunners(choice0Btn->choicePath, choice1Btn->choicePath);
        // The buttons show the two beside the vehicle, hair colour and all.
        if (street->choiceMan0) choice0Btn->ShowFace(street->choiceMan0.get());
        if (street->choiceMan1) choice1Btn->ShowFace(street->choiceMan1.get());
    }
    // The camera needs 0.5 s, so it has rested over the hub for about a second when the slow
    // motion and the panel begin.
    Invoke(&Home::BeginChoices, 1.5f);
    Ads::LogRewarded("savePersonReward", "Suggested");
}

void Home::RiseOverHub() {
    // The length comes from a member because Invoke calls this method without arguments;
    // ContinueChoice sets it before either way in.
    MoveCamera(kHubCameraPosition, kHubCameraRotation, riseSeconds_, Ease::InOutQuad);
    Scenery().OnSides();
}

void Home::BeginChoices() {
    Time::timeScale = kChoiceTimeScale;  // the physics step stays as it is
    Scenery().speed = 20;
    Pulse0();
    Pulse();
    Invoke(&Home::Pulse1, kBeat);
    Show(bottomContent, true);
    if (pickTxt) pickTxt->object().SetActive(true);
}

// Each pulse hands Beat its own method and the object to scale, or null when the reference is
// unset. They are separate methods so that one can be started later than another, as BeginChoices
// does with Pulse1.
void Home::Pulse0() { kButtonPulse.Beat(*this, &Home::Pulse0, choice0Btn ? &choice0Btn->object() : nullptr); }

void Home::Pulse1() { kButtonPulse.Beat(*this, &Home::Pulse1, choice1Btn ? &choice1Btn->object() : nullptr); }

void Home::Pulse() { kPromptPulse.Beat(*this, &Home::Pulse, pickTxt ? &pickTxt->object() : nullptr); }

void Home::KillPulse() {
    // Kill gets the same method and object that Pulse gave to Beat, so a change to one call must
    // be made to the other.
    kPromptPulse.Kill(*this, &Home::Pulse, pickTxt ? &pickTxt->object() : nullptr);
    for (ChoiceButton* b : {choice0Btn.get(), choice1Btn.get()})
        if (b) Tweens::Cancel(b->object());
}

// Returns the current key and steps on, wrapping at the end: with three keys, jokeCount 2 returns
// the last and stores 0. An empty list gives an empty key, and the wrap is never reached with a
// count of 0, which would divide by zero.
std::string Home::NextJoke() {
    if (jokes.empty()) return "";
    const int count = static_cast<int>(jokes.size());
    const int at = Wrap(jokeCount, count);
    jokeCount = Wrap(at + 1, count);
    return jokes[static_cast<size_t>(at)];
}

void Home::Choose(ChoiceButton& picked, int speakerDir, const std::string& line) {
    // The first choice hides both buttons: a second press starts nothing more.
    chosen_ = true;
    for (ChoiceButton* b : {choice0Btn.get(), choice1Btn.get()})
        if (b) b->object().SetActive(false);
    // Set now so that the path is in place when DelayedStart begins the next street 0.4 s later.
    // That delay also leaves the speech bubble, which pops up in 0.06 s, some time on screen.
    gv::runnerLoadPath = picked.choicePath;
    Invoke(&Home::DelayedStart, 0.4f);
    FireSpeechBub(speakerDir, line);
    // Kept past the hub's closing: LevelComplete::Open reads it as the reward once the street is
    // won.
    savedMoneyAmount = picked.savedMoneyAmount;
}

void Home::SelectLeft() {
    if (chosen_ || !choice0Btn) return;
    // Direction 1 opens speechBubRight for the left button's pick, while GiveReward passes 0 and
    // opens speechBubLeft.
    Choose(*choice0Btn, 1, NextJoke());
}

void Home::SelectRight() {
    if (chosen_ || !choice1Btn) return;
    // chosen_ stays false while the advert is asked for, so the free survivor can still be picked
    // if it does not pay. For the same reason GiveReward tests chosen_ again.
    gv::core->adsRef->ShowReward("savePersonReward");
}

void Home::GiveReward() {
    if (chosen_ || !choice1Btn) return;
    LevelRunner* street = LevelRunner::Current();
    const bool dog = street && street->choiceMan0 && street->choiceMan0->isDog;
    Choose(*choice1Btn, 0, dog ? "homeGrrr" : NextJoke());
}

void Home::FireSpeechBub(int dir, const std::string& key) {
    // The panel is hidden before the bubble is checked, so it goes away even when there is no
    // bubble to show.
    Show(bottomContent, false);
    const Ref<Object>& bubble = dir == 1 ? speechBubRight : speechBubLeft;
    Text* txt = dir == 1 ? speechTxtRight.get() : speechTxtLeft.get();
    if (!bubble) return;
    bubble->SetActive(true);
    if (txt) Localizer::str(txt, key);
    // The scale is zeroed after the bubble is shown and before the tween, so it grows from nothing
    // each time and not from the full size left by the last use.
    SetScale(*bubble, 0);
    Tweens::Scale(*bubble, {1, 1, 1}, 0.06f).SetEase(Ease::OutBack);
}

void Home::DelayedStart() { gv::core->BeginNextLevel(); }

// Starts a chain of timers: the banner stands for 3 s, ContinueBoss holds its view for 3 s, and
// ContinueBoss2 starts the meter and the fight 1 s later, 7 s in all.
void Home::BeginBoss() {
    if (gunBanner) gunBanner->ShowBanner("bossBattle", 1, "");
    Invoke(&Home::ContinueBoss, 3);
}

// Can be entered without Open or ContinueChoice having run, so it hides the crosshair and money
// and sets the shadow distance itself.
void Home::ContinueBoss() {
    HideCrosshair();
    ShowMoney(false);
    MoveCamera(kBossCameraPosition, kBossCameraRotation, 1, Ease::OutQuad);
    LevelRunner* street = LevelRunner::Current();
    if (street && street->sittingMan) street->sittingMan->object().SetActive(false);
    RenderSettings::shadowDistance = kShadowDistance;
    Scenery().OnSides();
    if (street) street->BossIntro();
    Invoke(&Home::ContinueBoss2, 3);
}

void Home::ContinueBoss2() {
    Tweens::Cancel(*gv::core->cameraMover);
    MoveCamera(kBossFightCameraPosition, kBossFightCameraRotation, 2, Ease::InOutQuad);
    MainUI* ui = gv::core->mainUI.get();
    // The meter's intro and the fight are scheduled on the meter and the street runner, not on
    // this component, so Home::Close does not cancel them. Both start halfway through the 2 s
    // camera move.
    if (ui && ui->bossMeter) ui->bossMeter->Invoke(&BossMeter::Intro, 1);
    Scenery().TweenDown();
    if (LevelRunner* street = LevelRunner::Current()) street->Invoke(&LevelRunner::BossFight, 1);
}

void Home::BeginGuns() {
    Close();
    Scenery().TweenSpeed(0, 2);
    LevelRunner* street = LevelRunner::Current();
    if (street && street->tractor) street->tractor->StopMoving();
}

void Home::Close() {
    // Drops the hub's waiting steps. A BeginChoices still pending would otherwise set the slow
    // motion and show the panel after the hub has closed.
    CancelInvoke();
    object().SetActive(false);
    KillPulse();
    RenderSettings::shadowDistance = kClosedShadowDistance;
}

}  // namespace ravel::game
