/*
 * Runs one timed tap. Open starts the marker sweeping with the button hidden, AllowGrab shows the
 * button 0.25 s later, and GrabResult judges the marker's place at the tap. A miss goes straight
 * to the street's FailCatch and closes the meter; a hit keeps it up for another second before
 * FinishGrabSuccess calls JumpMan. The button's active state doubles as the armed flag, so a
 * second tap finds it hidden and does nothing.
 */
#include "game/outcomes/GrabMeter.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

constexpr float kPromptScale = 0.01500001f;

void SetScale(Object& o, float s) { o.transform().SetLocalScale({s, s, s}); }

}  // namespace

void GrabMeter::Reflect(TypeBuilder& t) {
    t.Reference("reloadingTxt", &GrabMeter::reloadingTxt)
        .Reference("arrows", &GrabMeter::arrows)
        .Reference("grabBtn", &GrabMeter::grabBtn)
        .Reference("grabFlash", &GrabMeter::grabFlash);
    t.Method("Open", &GrabMeter::Open)
        .Method("AllowGrab", &GrabMeter::AllowGrab)
        .Method("GrabResult", &GrabMeter::GrabResult)
        .Method("FinishGrabSuccess", &GrabMeter::FinishGrabSuccess);
}

// The window spans 0.146 of the 0.41 the marker travels, about 36%. Without a marker no tap
// succeeds.
bool GrabMeter::InWindow() const { return arrows && std::fabs(arrows->transform().localPosition().x) < kWindow; }

void GrabMeter::Open() {
    object().SetActive(true);
    if (reloadingTxt) {
        Object& prompt = reloadingTxt->object();
        // A looping tween has no end of its own, so one left from an earlier opening must go
        // before colour and scale are set again.
        Tweens::Cancel(prompt);
        Color white = Color::White();
        reloadingTxt->color = white;
        Tweens::Alpha(*reloadingTxt, 0.5f, 0.2f).SetLoopPingPong();
        SetScale(prompt, kPromptScale);
        Localizer::str(reloadingTxt.get(), "tapToGrab", "", false);
    }
    if (arrows) {
        Tweens::Cancel(*arrows);
        Vec3 p = arrows->transform().localPosition();
        // The ping-pong returns to where it began, so starting at the left end makes the sweep
        // cover the full width.
        p.x = -kSweep;
        arrows->transform().SetLocalPosition(p);
        Tweens::MoveLocalX(*arrows, kSweep, 1).SetLoopPingPong();
    }
    if (grabBtn) grabBtn->SetActive(false);
    gv::core->touchDragger->object().SetActive(false);
    Invoke(&GrabMeter::AllowGrab, 0.25f);
}

void GrabMeter::AllowGrab() {
    if (LevelRunner* street = LevelRunner::Current()) street->rescueState = 2;
    if (grabBtn) grabBtn->SetActive(true);
}

void GrabMeter::GrabResult() {
    if (!grabBtn || !grabBtn->activeSelf()) return;
    const bool success = InWindow();
    if (arrows) Tweens::Cancel(*arrows);
    grabBtn->SetActive(false);
    SaveData& sd = pd::saveData();
    // The flag is set on a hit or a miss, so only the first attempt is logged.
    if (sd.firstCatch == 0) {
        sd.firstCatch = 1;
        GA::LogCustom(success ? "FirstGrabSuccess" : "FirstGrabFail", -1);
    }
    if (!success) {
        if (LevelRunner* street = LevelRunner::Current()) street->FailCatch();
        Close();
        return;
    }
    if (reloadingTxt) {
        Localizer::str(reloadingTxt.get(), "happy0", "", false);
        SetScale(reloadingTxt->object(), 0.0300001f);
        Tweens::Scale(reloadingTxt->object(), {kPromptScale, kPromptScale, kPromptScale}, 0.3f);
    }
    Invoke(&GrabMeter::FinishGrabSuccess, 1);
    if (grabFlash) {
        Color c = Color::White();
        grabFlash->color = c;
        Tweens::Alpha(*grabFlash, 0, 0.3f);
    }
}

void GrabMeter::FinishGrabSuccess() {
    if (LevelRunner* street = LevelRunner::Current()) street->JumpMan();
    Close();
}

void GrabMeter::Close() {
    // Drops a waiting AllowGrab or FinishGrabSuccess, which could otherwise show the button or
    // call JumpMan after the meter has closed.
    CancelInvoke();
    if (grabBtn) grabBtn->SetActive(false);  // it covers the street: never left behind
    if (arrows) Tweens::Cancel(*arrows);
    if (reloadingTxt) Tweens::Cancel(reloadingTxt->object());
    object().SetActive(false);
}

}  // namespace ravel::game
