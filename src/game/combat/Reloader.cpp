/*
 * Runs one reload from start to end. Open arms it, FixedUpdate moves the bar on each physics step,
 * and UpdateReload hands over to FinishReload once the bar is full. FinishReload goes through
 * Close, so a finished and an aborted reload are torn down the same way, but only the finished one
 * fills gv::bulletCount. The gun, street, rescue and meter are looked up afresh on each call and
 * may be absent.
 */
#include "game/combat/Reloader.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Gun.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/outcomes/Rescue.h"

namespace ravel::game {

namespace {

BulletMeter* Meter() { return gv::core ? gv::core->mainUI->bullets.get() : nullptr; }
TouchDragger* Crosshair() { return gv::core ? gv::core->touchDragger.get() : nullptr; }

void ShowCrosshair(bool on) {
    if (TouchDragger* crosshair = Crosshair()) crosshair->object().SetActive(on);
}

}  // namespace

void Reloader::Reflect(TypeBuilder& t) {
    t.Reference("fill", &Reloader::fill)
        .Reference("reloadingTxt", &Reloader::reloadingTxt)
        .Method("FinishReload", &Reloader::FinishReload);
}

void Reloader::Open() {
    object().SetActive(true);
    currentFill = 0;
    Gun* gun = Gun::InUse();
    if (gun) gun->DisableTarget();
    // While a rescue is held, its flag alone is cleared; the street's stays as it was.
    if (Rescue* rescue = gv::core ? gv::core->rescue.get() : nullptr) rescue->isFiring = false;
    else if (LevelRunner* street = LevelRunner::Current()) street->isFiring = false;
    if (gun) gun->Reload(true);
    ShowCrosshair(false);
    Log::Info("SHOULD BEGIN THE RELOAD");
    if (BulletMeter* meter = Meter()) meter->Invoke(&BulletMeter::BeginReload, kFirstRoundDelay);
}

void Reloader::Close() {
    // A FinishReload still pending from an Invoke could otherwise fill the magazine after the
    // panel has closed.
    CancelInvoke(&Reloader::FinishReload);
    if (BulletMeter* meter = Meter()) meter->CancelReload();
    Tweens::Cancel(object());
    if (reloadingTxt) Tweens::Cancel(reloadingTxt->object());
    object().SetActive(false);
    if (Gun* gun = Gun::InUse()) gun->isReloading = false;
    if (TouchDragger* crosshair = Crosshair()) crosshair->CheckAim(true);
}

void Reloader::FinishReload() {
    gv::PlaySFX(Sfx::Reload, 1);
    // Close comes before the count is set: it stops the meter's refill, so SetCount then has the
    // last word with the full magazine.
    Close();
    gv::bulletCount = gv::bulletMax;
    if (BulletMeter* meter = Meter()) meter->SetCount(gv::bulletCount);
    if (Gun* gun = Gun::InUse()) {
        gun->ReenableTarget();
        gun->Reload(false);
    }
}

void Reloader::CancelReload() {
    if (BulletMeter* meter = Meter()) meter->CancelReload();
    CancelInvoke(&Reloader::FinishReload);
    ShowCrosshair(false);
    LevelRunner* street = LevelRunner::Current();
    if (street && street->gun) street->gun->DisableTargetFull();
    if (street) street->isFiring = false;
    if (TouchDragger* crosshair = Crosshair()) crosshair->CheckAim(false);
}

void Reloader::UpdateReload() {
    // At 0.01 a step the bar needs about 100 physics steps to get from 0 to 1.
    if (currentFill >= 1) FinishReload();
    else if (fill) fill->fillAmount = currentFill;
}

void Reloader::FixedUpdate() {
    currentFill += reloadSpd;
    UpdateReload();
}

}  // namespace ravel::game
