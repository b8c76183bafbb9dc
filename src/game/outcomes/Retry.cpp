/*
 * Shows the failure screen and carries out the skip. Open hides the aiming parts, reports the
 * failed level and the suggested advert, and starts the pulse on the skip button. Skipped clears
 * the current street, ends it as won and closes the screen.
 */
#include "game/outcomes/Retry.h"

#include "engine/core/Log.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Grenade.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/ScreenMotion.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"

namespace ravel::game {

void Retry::Reflect(TypeBuilder& t) {
    t.Reference("btn", &Retry::btn)
        .Reference("skipBtn", &Retry::skipBtn)
        .Reference("titleTxt", &Retry::titleTxt)
        .Reference("bkgd", &Retry::bkgd);
    t.Method("Open", &Retry::Open).Method("Pulse", &Retry::Pulse);
}

void Retry::HideCrosshairAndMoney() {
    Core* core = gv::core;
    core->touchDragger->object().SetActive(false);
    core->mainUI->money->object().SetActive(false);
}

void Retry::Open() {
    object().SetActive(true);
    for (Object* button : {btn.get(), skipBtn.get()})
        if (button) ScreenMotion::PopIn(*button, 1, 0.5f);
    HideCrosshairAndMoney();
    if (LevelRunner* street = LevelRunner::Current(); street && street->grenadeExplode && street->grenadeExplode->bomb)
        street->grenadeExplode->bomb->SetActive(false);
    gv::core->bombButton->SetActive(false);  // charged or charging
    GA::LogLevelFail(pd::saveData().hiddenLevelID);
    if (titleTxt) ScreenMotion::PopIn(titleTxt->object(), ScreenMotion::kTextScale, 0.4f);
    Ads::LogRewarded("skip", "Suggested");
    Invoke(&Retry::Pulse, 1.15f);
    if (bkgd) ScreenMotion::Dim(*bkgd, 0, 0.8f, 0.4f);
}

void Retry::Skipped() {
    Log::Info("STREET SKIPPED");
    Core* core = gv::core;
    // Without a current street there is nothing to end, and only the screen closes.
    if (LevelRunner* street = LevelRunner::Current()) {
        street->isHitting = false;
        if (core->mainUI->bullets) core->mainUI->bullets->object().SetActive(false);
        street->ClearZombies();
        core->sceneManager->TweenSpeed(20, 0);
        street->deathCounter = 99999999;
        core->damageFader->SetFade();
        street->ResetCar();
        // Comes last, after the zombies are cleared and the car is reset. True marks the street as
        // won; a refused second chance passes false.
        street->EndGrabNoReward(true);
    }
    Close();
}

void Retry::Close() {
    object().SetActive(false);
    CancelInvoke(&Retry::Open);  // a wreck's own, should one still be pending
    KillPulse();
}

void Retry::Pulse() { ScreenMotion::kPulse.Beat(*this, &Retry::Pulse, skipBtn.get()); }

void Retry::KillPulse() { ScreenMotion::kPulse.Kill(*this, &Retry::Pulse, skipBtn.get()); }

// Repeated each physics step, since Open hides the touch area only once and other code can turn it
// on again, as Rescue::Close does when it restores the HUD.
void Retry::FixedUpdate() { gv::core->touchDragger->object().SetActive(false); }

}  // namespace ravel::game
