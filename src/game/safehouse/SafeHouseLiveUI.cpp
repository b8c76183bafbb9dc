/*
 * Runs the residents' screen from opening to closing. Open stores the camera pose, hides the
 * street and the city, builds a fresh room and brings the buttons, cash meter and job bar up to
 * date; Close undoes this and destroys the room. Money sits in the save's cashBoxCash until
 * CollectCash moves it into gold, which PurchaseUpgrade spends. UpdateCashMeter is the one place
 * that decides whether the box counts as full, so whatever changes the cash or its cap must call
 * it afterwards.
 */
#include "game/safehouse/SafeHouseLiveUI.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/city/CityUI.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/safehouse/SafeHouseLive.h"
#include "game/safehouse/TimerManager.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

// Hex colours of the job bar: Open picks one by gv::doubleSpeedActive, while GiveReward and
// EndReward set theirs directly.
constexpr const char* kNormalBar = "FFAC00";
constexpr const char* kFastBar = "FF47B2";

}  // namespace

void SafeHouseLiveUI::Reflect(TypeBuilder& t) {
    t.Reference("pulser", &SafeHouseLiveUI::pulser)
        .Reference("main3D", &SafeHouseLiveUI::main3D)
        .References("upgradeBtns", &SafeHouseLiveUI::upgradeBtns)
        .Reference("cashTxt", &SafeHouseLiveUI::cashTxt)
        .Reference("cashBoxCollectTxt", &SafeHouseLiveUI::cashBoxCollectTxt)
        .Reference("cashFill", &SafeHouseLiveUI::cashFill)
        .Reference("collectBtn", &SafeHouseLiveUI::collectBtn)
        .Reference("cashBox", &SafeHouseLiveUI::cashBox)
        .Reference("collectBtnExplode", &SafeHouseLiveUI::collectBtnExplode)
        .Reference("jobBar", &SafeHouseLiveUI::jobBar)
        .Reference("jobFill", &SafeHouseLiveUI::jobFill)
        .Reference("doubleSpeeder", &SafeHouseLiveUI::doubleSpeeder)
        .Reference("emptyNote", &SafeHouseLiveUI::emptyNote)
        .Reference("goldTxt", &SafeHouseLiveUI::goldTxt);
    t.Method("PulseOnce", &SafeHouseLiveUI::PulseOnce);
}

int SafeHouseLiveUI::ResidentCount() { return pd::saveData().safeHousePeople.Count(); }

// Matches on _id, not on the place in upgradeBtns, so the list may be in any order or have empty
// entries; callers must expect null.
UpgradeIdleBtn* SafeHouseLiveUI::Button(int id) const {
    for (const Ref<UpgradeIdleBtn>& b : upgradeBtns)
        if (b && b->_id == id) return b.get();
    return nullptr;
}

void SafeHouseLiveUI::Open() {
    if (object().activeSelf()) return;  // already open: a second tap in the same frame
    Core* core = gv::core;
    object().SetActive(true);
    if (core && core->cameraMover) {
        Object& rig = *core->cameraMover;
        // The rig may ride something that moves (the city's car): back under the
        // controller first, keeping where it is, so the pose stored is the screen's.
        Object* home = core->object().parent() ? core->object().parent() : &core->object();
        if (rig.parent() != home) rig.SetParent(home, true);
        // Has to be read before PrepareScene moves the rig to kCameraPosition; Close writes both
        // values back.
        savedCamPos = rig.transform().localPosition();
        savedCamRot = rig.transform().localEulerAngles();
    }
    Ads::LogRewarded("doubleSpeed", "Suggested");
    SaveData& sd = pd::saveData();
    // The flag is saved before the information panel shows, so the panel and the analytics event
    // belong to the first visit alone.
    if (sd.firstSafeHouse == 0) {
        GA::LogCustom("FirstSafeHouseEnter", -1);
        sd.firstSafeHouse = 1;
        pd::save();
        if (core && core->safeHouseInfo) core->safeHouseInfo->SetActive(true);
    }
    if (core && core->levelRunner) core->levelRunner->object().SetActive(false);
    if (core && core->cityUI) core->cityUI->object().SetActive(false);
    PrepareScene();
    BuildCharacters();
    RefreshButtons();
    UpdateCashMeter();
    // The bar fills over the current pay period, in the colour of the income.
    if (jobFill) jobFill->color = Util::GetColor(gv::doubleSpeedActive ? kFastBar : kNormalBar, 1);
    if (doubleSpeeder) doubleSpeeder->SetActive(gv::doubleSpeedActive);
    // The period outlives a closing of the screen, so a reopened screen keeps the pace last set,
    // though the bar starts again from empty.
    AnimateJobBar(jobBarPeriod);
    if (core && core->timers) RefreshTimer(core->timers->secondsDoubleSpeed);
}

void SafeHouseLiveUI::PrepareScene() {
    Core* core = gv::core;
    if (core && core->sceneManager) core->sceneManager->object().SetActive(false);
    if (main3D) Destroy(&main3D->object());
    main3D = nullptr;
    if (core) {
        // Climbs to the topmost ancestor, so kRoomPosition is relative to that root and not to the
        // controller's own parent.
        Object* root = &core->object();
        while (root->parent()) root = root->parent();
        if (Object* room = core->Instant("SafeHouseLive", root, kRoomPosition, Vec3::One(), Vec3::Zero())) {
            room->SetActive(true);
            main3D = room->GetComponent<SafeHouseLive>();
        }
        if (core->cameraMover) {
            // A tween still running on the rig would overwrite the pose set next.
            Tweens::Cancel(*core->cameraMover);
            core->cameraMover->transform().SetLocalPosition(kCameraPosition);
            core->cameraMover->transform().SetLocalEulerAngles(kCameraRotation);
        }
    }
}

void SafeHouseLiveUI::BuildCharacters() {
    if (main3D) main3D->BuildCharacters();
    // The note also shows when the room could not be made or when no saved resident could be given
    // a figure.
    if (emptyNote) emptyNote->SetActive(!main3D || main3D->runners.empty());
}

void SafeHouseLiveUI::RefreshButtons() {
    if (goldTxt) goldTxt->text = std::to_string(pd::saveData().gold);
    for (const Ref<UpgradeIdleBtn>& b : upgradeBtns)
        if (b) b->SetDetails();
}

void SafeHouseLiveUI::UpdateCashMeter() {
    const SaveData& sd = pd::saveData();
    const int cap = gv::GetCashValue();
    // A cap of zero or less counts as full, which also avoids dividing by zero. With a cap of 200,
    // 150 in the box gives 0.75, and 260 is clamped to 1.
    const float fill =
        cap > 0 ? std::clamp(static_cast<float>(sd.cashBoxCash) / static_cast<float>(cap), 0.0f, 1.0f) : 1.0f;
    if (cashFill) cashFill->fillAmount = fill;
    const std::string cash = "$" + std::to_string(sd.cashBoxCash);
    if (cashTxt) cashTxt->text = cash;
    if (cashBoxCollectTxt) cashBoxCollectTxt->text = cash;
    // The collect button and the job bar are never shown together: a full box offers collecting,
    // any other shows the progress of the pay period.
    const bool full = fill >= 1.0f;
    if (collectBtn) collectBtn->SetActive(full);
    if (jobBar) jobBar->SetActive(!full);
    if (full) Pulse();
    else KillPulse();
}

// The collect button still has the state of the last UpdateCashMeter, so the payment that fills
// the box pops the salaries once more, and later ones do nothing until the box is emptied.
void SafeHouseLiveUI::PaySalary() {
    if (collectBtn && collectBtn->activeSelf()) return;  // the box was already full
    if (main3D) main3D->FireSalary();
    UpdateCashMeter();
}

void SafeHouseLiveUI::Pulse() {
    // UpdateCashMeter calls this on every refresh of a full box; without the check each call would
    // restart or stack the repeating beat.
    if (IsInvoking(&SafeHouseLiveUI::PulseOnce)) return;
    InvokeRepeating(&SafeHouseLiveUI::PulseOnce, 0, 1.5f);
}

void SafeHouseLiveUI::PulseOnce() {
    if (!cashBox) return;
    // Cancelling and going back to scale 1 makes each beat start from the same size, even if the
    // one before was cut short.
    Tweens::Cancel(*cashBox);
    cashBox->transform().SetLocalScale(Vec3::One());
    Tweens::Scale(*cashBox, Util::vect(1.3f), 0.1f).SetLoopPingPong(2);
}

void SafeHouseLiveUI::KillPulse() {
    CancelInvoke(&SafeHouseLiveUI::PulseOnce);
    if (!cashBox) return;
    Tweens::Cancel(*cashBox);
    cashBox->transform().SetLocalScale(Vec3::One());
}

// Despite its name, spd is the seconds one filling takes; zero or less means the normal pay
// period. The period is recorded even without a bar image, because EndReward compares against it.
void SafeHouseLiveUI::AnimateJobBar(float spd) {
    jobBarPeriod = spd > 0 ? spd : TimerManager::kPayPeriod;
    if (!jobFill) return;
    Tweens::Cancel(jobFill->object());
    jobFill->fillAmount = 0;
    Tweens::Fill(*jobFill, 1, jobBarPeriod).SetLoopRestart();
}

// Ids 0 to 2 are bought with gold, and id 3 only asks for the advert: its effect begins in
// GiveReward, not here. Any other id returns before anything is spent or saved.
void SafeHouseLiveUI::PurchaseUpgrade(int id) {
    SaveData& sd = pd::saveData();
    if (id == 3) {
        UpgradeIdleBtn* fast = Button(3);
        // A hidden video icon on this button stands for faster income in progress, so no second
        // advert is asked for.
        if (fast && fast->rewardVideoIcon && !fast->rewardVideoIcon->activeSelf()) return;  // running already
        if (gv::core && gv::core->adsRef) gv::core->adsRef->ShowReward("doubleSpeed");
    } else {
        if (id < 0 || id > 2) return;
        const int price = UpgradeIdleBtn::Price(id);  // before the level rises
        if (sd.gold < price) return;
        gv::AddGold(-int64_t{price});
        int32_t& level = id == 0 ? sd.upgrade0 : id == 1 ? sd.upgrade1 : sd.upgrade2;
        gv::CountUp(level);
        GA::LogCustom("SafeHouseUpgrade" + std::to_string(id), -1);
    }
    pd::save();
    if (gv::core) gv::core->UpdateCoins();
    RefreshButtons();
    // A higher cap can make a full box partly full: 200 of 200 is full, but 200 of 300 is about
    // 0.67, which hides the collect button and brings back the job bar.
    UpdateCashMeter();
    if (UpgradeIdleBtn* b = Button(id)) b->Tapped();
}

void SafeHouseLiveUI::CollectCash() {
    SaveData& sd = pd::saveData();
    // A second press finds the box at zero and stops here, so the same cash is not paid out twice.
    if (sd.cashBoxCash <= 0) return;
    gv::AddGold(sd.cashBoxCash);
    sd.cashBoxCash = 0;
    UpdateCashMeter();
    pd::save();
    if (gv::core) gv::core->UpdateCoins();
    if (collectBtnExplode) collectBtnExplode->Play();
    // Runs after the gold has grown, so the gold text and the buttons' details reflect the new
    // amount.
    RefreshButtons();
}

void SafeHouseLiveUI::GiveReward() {
    gv::doubleSpeedActive = true;
    if (gv::core && gv::core->timers) gv::core->timers->StartDoubleTime();
    // Restarts the bar from empty at the shorter period and records that period, which is how
    // EndReward knows it has a pace to put back.
    AnimateJobBar(TimerManager::kFastPayPeriod);
    if (doubleSpeeder) doubleSpeeder->SetActive(true);
    if (jobFill) jobFill->color = Util::GetColor(kFastBar, 1);
}

void SafeHouseLiveUI::EndReward() {
    gv::doubleSpeedActive = false;
    if (doubleSpeeder) doubleSpeeder->SetActive(false);
    if (jobFill) jobFill->color = Util::GetColor(kNormalBar, 1);
    // Back to the minute's pace, so that the bar tells the next pay period true.
    if (jobBarPeriod != TimerManager::kPayPeriod) AnimateJobBar(TimerManager::kPayPeriod);
}

void SafeHouseLiveUI::RefreshTimer(int secondsPassed) {
    if (UpgradeIdleBtn* fast = Button(3)) fast->RefreshTimer(secondsPassed);
}

void SafeHouseLiveUI::Close() {
    if (!object().activeSelf()) return;
    Core* core = gv::core;
    // Stops the repeating beat while the screen is still active and leaves the cash box at scale 1
    // for the next opening.
    KillPulse();
    // The look of the last resident built is held no longer: the next street's
    // survivor chooses their own.
    gv::ResetClothesSafe();
    if (core && core->levelRunner) core->levelRunner->SetActiveNow();
    if (core && core->sceneManager) core->sceneManager->object().SetActive(true);
    if (core && core->cityUI) core->cityUI->object().SetActive(true);
    object().SetActive(false);
    if (core && core->safeHouseInfo) core->safeHouseInfo->SetActive(false);
    if (core && core->cameraMover) {
        Tweens::Cancel(*core->cameraMover);
        core->cameraMover->transform().SetLocalPosition(savedCamPos);
        core->cameraMover->transform().SetLocalEulerAngles(savedCamRot);
    }
    if (main3D) Destroy(&main3D->object());
    main3D = nullptr;
}

}  // namespace ravel::game
