/*
 * Runs the hub screen between roads from the save. Open resets the street behind the screen, takes
 * the last road's share off the miles, starts the mile count and ends in ShowContent, which fills
 * the texts and sets the locks. The save gets its final mile count before the count-down tween
 * starts, so the tween drives only the display and Close can cut it short. FadeBlack hides a
 * rebuild of the city map: MidFade remakes it under the black and calls ShowContent again, then
 * OffBlack hides the image. Everything reached through gv::core is checked for null first.
 */
#include "game/city/CityUI.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/city/City.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Gun.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/Vehicle.h"
#include "game/localization/Localizer.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/GenericGift.h"
#include "game/loot/GunShopGame.h"
#include "game/outcomes/DamageFader.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"

namespace ravel::game {

namespace {

constexpr Color kBossColorA{0xE3 / 255.0f, 0x37 / 255.0f, 0, 1};           // E33700
constexpr Color kBossColorB{0xAB / 255.0f, 0x2A / 255.0f, 1 / 255.0f, 1};  // AB2A01
constexpr float kSceneSpeed = 20;
constexpr float kDriveDownScale = 0.8f;
// Where the map's camera stands while the city map is there.
const Vec3 kMapCameraPosition{-20.6f, 2.1f, -8.7f};
const Vec3 kMapCameraRotation{3.048f, 172.601f, 14.546f};

SaveData& Save() { return pd::saveData(); }

void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Into [0, size): an index from a save edited by hand, or from content grown shorter, still names something.
size_t Wrap(int64_t index, size_t size) {
    // The % operator keeps the sign of a negative index, so n is added and the remainder taken
    // again: with size 3, -1 stays -1, becomes 2 and ends as 2, while 4 gives 1. A size of 0 would
    // divide by zero, so callers pass a constant or test for an empty list first.
    const auto n = static_cast<int64_t>(size);
    return static_cast<size_t>(((index % n) + n) % n);
}

// The survivor who stands by the road while the city screen is up: the one in
// the vehicle, once per street, with a dance of its own (its cheer, quicker)
// beside the states its kind shares.
RunningMan* StandingFigure(LevelRunner& street, StandingMan& standing) {
    // Later calls return here with the figure already loaded, so the pose, scale and controller
    // below are set up once per standing man.
    if (auto* figure = standing.object().GetComponentInChildren<RunningMan>(true)) return figure;
    // The survivor in the vehicle; a street with none (the backdrop of a launch) shows the first kind.
    const RunningMan* seated = street.sittingMan.get();
    const std::string path = seated && !seated->savedPath.empty() ? seated->savedPath : "RunningMan";
    RunningMan* figure = RunningMan::Load(path, &standing.object());
    if (!figure) return nullptr;
    figure->object().SetActive(true);
    figure->transform().SetLocalPosition({0, 0, 0});
    figure->transform().SetLocalEulerAngles({0, -90, 0});
    figure->transform().SetLocalScale(street.runningManRef ? street.runningManRef->transform().localScale()
                                                           : Vec3::One() * figure->defaultScale);
    if (auto* animator = figure->object().GetComponentInChildren<Animator>(true); animator && animator->controller()) {
        const AnimatorController::State* cheer = animator->controller()->Find("Happy");
        if (cheer && !animator->controller()->Find("Dance")) {
            // The controller is held by shared pointer and other figures may use it, so the state
            // goes into a copy. The test for an existing "Dance" avoids adding it twice.
            auto own = std::make_shared<AnimatorController>(*animator->controller());
            own->AddState("Dance", cheer->clip, 1.4f);
            animator->SetController(own);
        }
        animator->Play("Standing");
    }
    return figure;
}

bool CashBoxFull() {
    const SaveData& sd = Save();
    // Both conditions must hold: with fewer than two streets counted, no amount of cash in the box
    // brings up the badge.
    return sd.cashBoxCash >= gv::GetCashValue() && sd.totalStreetCount >= 2;
}

}  // namespace

void CityUI::Reflect(TypeBuilder& t) {
    t.Reference("driveBtn", &CityUI::driveBtn)
        .Reference("driveFade", &CityUI::driveFade)
        .Reference("tutorialBubble", &CityUI::tutorialBubble)
        .Reference("tutorialTxt", &CityUI::tutorialTxt)
        .Reference("safeHouseTutorial", &CityUI::safeHouseTutorial)
        .Reference("mainContent", &CityUI::mainContent)
        .Reference("tapToPlayTxt", &CityUI::tapToPlayTxt)
        .References("cityMenuBtns", &CityUI::cityMenuBtns)
        .Reference("progressBar", &CityUI::progressBar)
        .Reference("levelTxt", &CityUI::levelTxt)
        .Reference("cityNameTxt", &CityUI::cityNameTxt)
        .Reference("savedTxt", &CityUI::savedTxt)
        .Reference("savedAmtTxt", &CityUI::savedAmtTxt)
        .Reference("killedAmtTxt", &CityUI::killedAmtTxt)
        .Reference("mileCount", &CityUI::mileCount)
        .Reference("mileCountShadow", &CityUI::mileCountShadow)
        .Reference("streetTxt", &CityUI::streetTxt)
        .Reference("nextStopTxt", &CityUI::nextStopTxt)
        .Reference("roadGoalTxt", &CityUI::roadGoalTxt)
        .Reference("autoAim", &CityUI::autoAim)
        .Reference("removeAdsBtn", &CityUI::removeAdsBtn)
        .Reference("bossComing", &CityUI::bossComing)
        .Reference("bossComingImg", &CityUI::bossComingImg)
        .Reference("blackFade", &CityUI::blackFade)
        .Reference("mileTweener", &CityUI::mileTweener);
    t.Method("FadeBlack", &CityUI::FadeBlack)
        .Method("MidFade", &CityUI::MidFade)
        .Method("OffBlack", &CityUI::OffBlack)
        .Method("Pulse", &CityUI::Pulse)
        .Method("PulseTap", &CityUI::PulseTap);
}

int32_t CityUI::MilesAfterRoad(int32_t miles) {
    // From 1000 the roads give 925, 850, 775, 700 and so on down to 175 and 100, then 75, 50, 25
    // and 0. Exactly 150 already takes the small step, to 125. A count such as 10 would go to -15
    // and is held at 0.
    if (miles <= 0) miles = kMilesAtStart;
    miles -= miles > kBigStepFrom ? kBigStep : kSmallStep;
    return miles < 0 ? 0 : miles;
}

Color CityUI::SkyFor(int r) {
    // The repeated cases weight the draw: of the eight values two give light blue, two black, one
    // violet and three pink.
    switch (r) {
        case 1:
        case 2:
            return {0xA8 / 255.0f, 0xF2 / 255.0f, 1, 1};  // A8F2FF
        case 3:
        case 5:
            return {0, 0, 0, 1};
        case 7:
            return {0xAE / 255.0f, 0x7A / 255.0f, 1, 1};  // AE7AFF
        default:
            return {1, 0xA8 / 255.0f, 0xDA / 255.0f, 1};  // FFA8DA: 0, 4 and 6
    }
}

const char* CityUI::NextStopKey() {
    // A boss level overrides the rotation of stops. Otherwise the saved position wraps over the
    // three names, so 4 gives "safeHouse" and -1 gives "scavenge".
    if (gv::GetIsBossLevel() == 1) return "bossBattle";
    // The order in which the level-complete screen hands out the stops.
    static const char* const kStops[] = {"gunShop", "safeHouse", "scavenge"};
    return kStops[Wrap(Save().mysteryRewardLoc, 3)];
}

void CityUI::ShowMiles(int miles) {
    // Touches only the display, never the save, so the tween can pass through values between the
    // old and new counts. The shadow text must change together with the main one.
    shownMiles = miles;
    const std::string shown = std::to_string(miles);
    SetText(mileCount.get(), shown);
    SetText(mileCountShadow.get(), shown);
}

void CityUI::Open(bool /*isComplete: not used by this screen*/, bool isFirstOpen) {
    SaveData& sd = Save();
    Core* core = gv::core;
    Log::Info("--A MILES ARE " + std::to_string(sd.milesLeft));
    object().SetActive(true);
    if (driveBtn) driveBtn->SetActive(false);
    if (tutorialBubble) tutorialBubble->SetActive(false);
    if (core && core->touchDragger) core->touchDragger->object().SetActive(false);
    if (core && core->mainUI && core->mainUI->money) core->mainUI->money->object().SetActive(true);
    // The street's progress belongs to the street; the screen has its own.
    if (core && core->mainUI && core->mainUI->levelBar) core->mainUI->levelBar->object().SetActive(false);
    // The gun's rounds too: the street arms the gun again when it starts.
    if (core && core->mainUI && core->mainUI->bullets) core->mainUI->bullets->object().SetActive(false);

    // The street behind the screen, at rest: the vehicle rolling, the runner off it.
    LevelRunner* street = core ? core->levelRunner.get() : nullptr;
    if (street) {
        street->object().SetActive(true);
        if (street->tractor) street->tractor->Begin();
        street->deathCounter = street->deathCounterMax;
        if (street->gun) street->gun->SetGunType();
    }
    if (core && core->sceneManager) core->sceneManager->object().SetActive(true);
    if (core && core->damageFader) core->damageFader->Close();
    if (driveFade) driveFade->SetActive(false);
    // Stays hidden during the set-up below; LevelAnimDone near the end shows it again through
    // ShowContent.
    if (mainContent) mainContent->SetActive(false);

    // Must run before ShowContent, which turns on the new-item badges this visit has earned; the
    // other way round they would be wiped at once.
    KillNew();
    if (autoAim) autoAim->SetToggle(0);
    SetText(savedAmtTxt.get(), std::to_string(sd.savedCount));
    SetText(killedAmtTxt.get(), std::to_string(sd.killedCount));

    // The miles: a count at or below 0 starts again; each road but a launch takes its share.
    if (sd.milesLeft <= 0) sd.milesLeft = kMilesAtStart;
    Log::Info("-- MILES ARE " + std::to_string(sd.milesLeft));
    // Taken before the road's share comes off, so the texts start at the old count while the save
    // already holds the new one: 1000 after a road gives from 1000 and to 925. On a first open the
    // two are equal and no tween starts.
    const int32_t from = sd.milesLeft;
    ShowMiles(from);
    if (!isFirstOpen) sd.milesLeft = MilesAfterRoad(sd.milesLeft);
    const int32_t to = sd.milesLeft;
    if (mileTweener) {
        // Drops a count left from an earlier opening, which would otherwise write to the same
        // texts as the new one.
        Tweens::Cancel(*mileTweener);
        if (to != from) {
            Tweens::Value(*mileTweener, static_cast<float>(from), static_cast<float>(to), kMileSeconds,
                          [this](float v) { ShowMiles(static_cast<int>(std::floor(v))); })
                .SetDelay(kMileDelay);
        }
    }
    // Tests the new count, so the gift opens on the visit that takes the miles from 25 to 0. It
    // cannot open on a first open, because a count at or below 0 has been raised to 1000 above and
    // nothing is taken off.
    if (to <= 0 && core && core->genericGift) core->genericGift->Open(kDestinationGift, "destinationReached", 1);

    if (street) {
        if (street->mainChar0) street->mainChar0->SetActive(false);
        if (street->gun) {
            street->gun->ToggleHands(false);
            street->gun->object().SetActive(true);
        }
        if (street->target) street->target->SetActive(false);
        if (street->gunShop) street->gunShop->object().SetActive(false);
        if (street->sittingMan) street->sittingMan->Sit();
    }
    if (core && core->sceneManager) {
        Runner_SceneManager& scenery = *core->sceneManager;
        scenery.speed = kSceneSpeed;
        scenery.ToggleSky(true);
        scenery.OnSides();
        scenery.ClearSides();
    }
    if (core && core->bombButton) core->bombButton->SetActive(false);
    StandingMan* standing = street ? street->standingMan.get() : nullptr;
    RunningMan* figure = nullptr;
    if (standing) {
        standing->object().SetActive(true);
        figure = StandingFigure(*street, *standing);
    }

    if (bossComing) {
        // Cancelled whether or not a boss is next, so a loop from an earlier opening neither runs
        // on behind a hidden warning nor competes with a new one.
        Tweens::Cancel(*bossComing);
        const bool boss = gv::GetIsBossLevel() == 1;
        bossComing->SetActive(boss);
        if (boss && bossComingImg) {
            bossComingImg->color = kBossColorA;
            // The loop has no end of its own and writes through a plain pointer, so the image must
            // outlive it; Close cancels it by way of bossComing.
            Image* img = bossComingImg.get();
            Tweens::Value(*bossComing, kBossColorA, kBossColorB, kBossBeat, [img](Color c) {
                img->color = c;
            }).SetLoopPingPong();
        }
    }

    // The map's camera pose only while there is a map to look at.
    if (core && core->city && core->cameraMover) {
        // A camera tween still running would move the camera off the pose set next.
        Tweens::Cancel(*core->cameraMover);
        core->cameraMover->transform().SetLocalPosition(kMapCameraPosition);
        core->cameraMover->transform().SetLocalEulerAngles(kMapCameraRotation);
    }

    // The upper bound is excluded, matching the 0 to 7 that SkyFor expects. Fog and background
    // share the one draw so that distant scenery fades into the sky.
    const Color sky = SkyFor(Random::Range(0, 8));
    RenderSettings::fogColor = sky;
    if (core && core->mainCamera) core->mainCamera->backgroundColor = sky;

    if (progressBar) {
        progressBar->MarkBosses(sd.currentStreet, sd.bossCounter);
        progressBar->SetBar();
    }
    SetText(savedTxt.get(), std::to_string(sd.savedCount));
    // Dances only after a road, not at launch, and only after StandingFigure has put a newly
    // loaded figure in its "Standing" state.
    if (!isFirstOpen && figure) {
        if (auto* dancer = figure->object().GetComponentInChildren<Animator>()) dancer->Play("Dance");
    }
    // Comes before LevelAnimDone so that, on the visit that unlocks the safe house, ShowContent
    // can replace the earnings badge with the new-item one.
    if (CashBoxFull()) ShowEarnings();
    LevelAnimDone();
    // Saved last, so the miles taken off above are written along with anything the calls in
    // between changed in the save.
    pd::save();
}

void CityUI::Close() {
    if (bossComing) Tweens::Cancel(*bossComing);
    // Nothing of the screen's carries on into the street: the count lands, the fade goes.
    if (mileTweener && Tweens::IsTweening(*mileTweener)) {
        // The save already holds the final count, so a count from 1000 to 925 cut off at 960 lands
        // on 925.
        Tweens::Cancel(*mileTweener);
        ShowMiles(Save().milesLeft);
    }
    // A MidFade left pending would remake the map and show the content again after the screen had
    // closed.
    CancelInvoke(&CityUI::FadeBlack);
    CancelInvoke(&CityUI::MidFade);
    CancelInvoke(&CityUI::OffBlack);
    if (blackFade) {
        Tweens::Cancel(blackFade->object());
        blackFade->object().SetActive(false);
    }
    if (driveFade) driveFade->SetActive(false);
    // kSafeHouseBtn is 0, so a list that is not empty is long enough to index. KillNew and
    // ShowEarnings rely on this too; moving the button to another index would need a size test as
    // in ShowContent.
    if (!cityMenuBtns.empty() && cityMenuBtns[kSafeHouseBtn]) cityMenuBtns[kSafeHouseBtn]->KillPulse();
    object().SetActive(false);
    KillPulse();
}

void CityUI::LevelAnimDone() {
    KillPulse();
    if (driveBtn) driveBtn->SetActive(false);
    ShowContent();
}

void CityUI::Refresh() {
    const SaveData& sd = Save();
    // The saved number counts from 0, so 0 is shown as 1. Widening to 64 bits before the addition
    // keeps the largest 32-bit value from overflowing.
    if (levelTxt) Localizer::str(levelTxt.get(), "cityLevel", std::to_string(int64_t{sd.totalStreetCount} + 1));
    if (streetTxt) Localizer::str(streetTxt.get(), "cityStreet", std::to_string(int64_t{sd.hiddenLevelID} + 1));
    if (nextStopTxt) Localizer::str(nextStopTxt.get(), NextStopKey());
    if (roadGoalTxt) Localizer::str(roadGoalTxt.get(), "cityRoadGoal", std::to_string(gv::streetMax));
    if (cityNameTxt && !townNames.empty())
        Localizer::str(cityNameTxt.get(), townNames[Wrap(sd.cityNameLoc, townNames.size())]);
}

void CityUI::ShowContent() {
    const SaveData& sd = Save();
    if (mainContent) mainContent->SetActive(true);
    // Stopping the beats first leaves just one running on the prompt when MidFade calls this on a
    // screen that is already open.
    KillPulse();
    PulseTap();
    if (tutorialBubble) tutorialBubble->SetActive(false);
    Refresh();

    // Once a road is counted here, both buttons stay unlocked at any mileage. Without this they
    // would lock again at the next destination, whose 1250 miles lie above both thresholds.
    const bool pastFirst = sd.roadsFinished != 0;
    CityMenuBtn* safe = cityMenuBtns.size() > kSafeHouseBtn ? cityMenuBtns[kSafeHouseBtn].get() : nullptr;
    CityMenuBtn* vehicles = cityMenuBtns.size() > kVehiclesBtn ? cityMenuBtns[kVehiclesBtn].get() : nullptr;
    if (safe) safe->ToggleLocked(!(sd.milesLeft <= kSafeHouseAt || pastFirst));
    if (vehicles) vehicles->ToggleLocked(!(sd.milesLeft <= kVehiclesAt || pastFirst));
    // Equality keeps the badge to the visit where the button unlocks. It works because steps of 75
    // from 1000 land exactly on 850 after two roads and 700 after four; a change to the start, the
    // step or a threshold must keep that true.
    if (vehicles && sd.milesLeft == kVehiclesAt && !pastFirst) vehicles->ShowNew(true);
    if (safe && sd.milesLeft == kSafeHouseAt && !pastFirst) {
        safe->ShowNew(true);
        safe->ShowEarnings(false);
    }

    Core* core = gv::core;
    // The rig may ride the map's car; it comes back to the world before anything moves it.
    if (core && core->city && core->cameraMover) core->cameraMover->SetParent(core->object().parent(), true);

    // The elite zombies' notice, once per game, from the ninth street on.
    if (core && core->elite) core->elite->OpenIfDue();
}

void CityUI::KillNew() {
    for (const Ref<CityMenuBtn>& button : cityMenuBtns)
        if (button) button->ShowNew(false);
    if (!cityMenuBtns.empty() && cityMenuBtns[kSafeHouseBtn]) {
        cityMenuBtns[kSafeHouseBtn]->ShowEarnings(false);
        cityMenuBtns[kSafeHouseBtn]->KillPulse();
    }
    // The badge was cleared above with the rest, so it is put back while the box is still full.
    if (CashBoxFull()) ShowEarnings();
}

void CityUI::ShowEarnings() {
    if (cityMenuBtns.empty() || !cityMenuBtns[kSafeHouseBtn]) return;
    CityMenuBtn& safe = *cityMenuBtns[kSafeHouseBtn];
    // The two badges replace each other on this button: cash waiting takes the place of the
    // new-item badge.
    safe.ShowNew(false);
    safe.ShowEarnings(true);
    safe.Pulse();
}

void CityUI::ResetMiles() {
    Log::Info("-----------------RESET MILES TRIGGERED-----------");
    // A count still running towards the old destination would overwrite the new miles on its next
    // step.
    if (mileTweener) Tweens::Cancel(*mileTweener);
    Save().milesLeft = kMilesNextGoal;
    ShowMiles(kMilesNextGoal);
    pd::save();
}

void CityUI::PlaySelected() {
    Log::Info("MILES LEFT CHECK " + std::to_string(Save().milesLeft));
    if (gv::core) gv::core->PlayNextLevel();
}

void CityUI::FadeBlack() {
    if (!blackFade) return;
    Image& fade = *blackFade;
    // Stops both alpha tweens of an earlier fade, so a second call starts again from clear.
    Tweens::Cancel(fade.object());
    fade.color = {0, 0, 0, 0};
    fade.object().SetActive(true);
    if (progressBar) progressBar->SetBar();
    // The black is full at 0.5 s, MidFade runs at 0.55 s, and the way back starts at 0.6 s and
    // ends at 1.1 s. The three constants must keep this order, or the rebuild of the map would be
    // seen.
    Tweens::Alpha(fade, 1, kFadeSeconds);
    Tweens::Alpha(fade, 0, kFadeSeconds).SetDelay(kFadeBackAfter).SetOnComplete(*this, &CityUI::OffBlack);
    // With the earlier call dropped, a restarted fade remakes the city once, at its own midpoint.
    CancelInvoke(&CityUI::MidFade);
    Invoke(&CityUI::MidFade, kMidFade);
}

void CityUI::MidFade() {
    Core* core = gv::core;
    // The camera rig has to leave the map's car before RemakeCity, or it could be lost with the
    // old map; the same step in ShowContent would come too late.
    if (core && core->city && core->cameraMover) core->cameraMover->SetParent(core->object().parent(), true);
    if (core) core->RemakeCity();
    ShowContent();
}

void CityUI::OffBlack() {
    if (blackFade) blackFade->object().SetActive(false);
}

void CityUI::Pulse() { kDrivePulse.Beat(*this, &CityUI::Pulse, driveBtn.get()); }

void CityUI::PulseTap() { kTapPulse.Beat(*this, &CityUI::PulseTap, tapToPlayTxt ? &tapToPlayTxt->object() : nullptr); }

void CityUI::KillPulse() {
    // Each method and target pair must match the one its pulse was started with in Pulse and
    // PulseTap.
    kDrivePulse.Kill(*this, &CityUI::Pulse, driveBtn.get());
    kTapPulse.Kill(*this, &CityUI::PulseTap, tapToPlayTxt ? &tapToPlayTxt->object() : nullptr);
}

void CityUI::ShowPlay() {
    if (!driveBtn) return;
    driveBtn->SetActive(true);
    Pulse();
}

void CityUI::ShowBubble() {
    if (!tutorialBubble) return;
    tutorialBubble->SetActive(true);
    Tweens::Cancel(*tutorialBubble);
    // Starts from nothing and, with OutBack, grows slightly past full size before settling. The
    // cancel above keeps an earlier pop from fighting this one when the bubble is shown again.
    tutorialBubble->transform().SetLocalScale(Vec3::One() * 0.0f);
    Tweens::Scale(*tutorialBubble, Vec3::One(), 0.3f).SetEase(Ease::OutBack);
}

void CityUI::TutorialClose() {
    if (safeHouseTutorial) safeHouseTutorial->SetActive(false);
    if (tapToPlayTxt) tapToPlayTxt->object().SetActive(true);
}

void CityUI::DriveDown() {
    // The beat also drives the button's scale, so it must stop before the pressed size is set, or
    // it would undo it.
    KillPulse();
    if (driveFade) driveFade->SetActive(true);
    if (driveBtn) driveBtn->transform().SetLocalScale(Vec3::One() * kDriveDownScale);
}

void CityUI::DriveUp() {
    if (driveFade) driveFade->SetActive(false);
    Pulse();
}

}  // namespace ravel::game
