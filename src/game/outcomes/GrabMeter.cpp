#include "game/outcomes/GrabMeter.h"

#include "game/combat/TouchDragger.h"
#include "game/core/Core.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

void GrabMeter::Reflect(TypeBuilder& t) {
    t.Reference("reloadingTxt", &GrabMeter::reloadingTxt).Reference("grabBtn", &GrabMeter::grabBtn);
    t.Method("Open", &GrabMeter::Open)
        .Method("AllowGrab", &GrabMeter::AllowGrab)
        .Method("GrabResult", &GrabMeter::GrabResult)
        .Method("FinishGrabSuccess", &GrabMeter::FinishGrabSuccess);
}

void GrabMeter::Open() {
    standin::Say("GrabMeter", "Open");
    object().SetActive(true);
    if (reloadingTxt) Localizer::str(reloadingTxt.get(), "tapToGrab", "", false);
    if (grabBtn) grabBtn->SetActive(false);
    if (gv::core && gv::core->touchDragger) gv::core->touchDragger->object().SetActive(false);
    Invoke("AllowGrab", 0.25f);
    Invoke("GrabResult", kAutoGrab);
}

void GrabMeter::AllowGrab() {
    if (LevelRunner* street = LevelRunner::Current()) street->rescueState = 2;
    if (grabBtn) grabBtn->SetActive(true);
}

void GrabMeter::GrabResult() {
    if (!grabBtn || !grabBtn->activeSelf()) return;
    CancelInvoke("GrabResult");
    grabBtn->SetActive(false);
    if (reloadingTxt) Localizer::str(reloadingTxt.get(), "happy0", "", false);
    Invoke("FinishGrabSuccess", 1);
}

void GrabMeter::FinishGrabSuccess() {
    if (LevelRunner* street = LevelRunner::Current()) street->JumpMan();
    Close();
}

void GrabMeter::Close() {
    CancelInvoke();
    object().SetActive(false);
}

}  // namespace ravel::game
