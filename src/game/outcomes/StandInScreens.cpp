// The stand-ins of the screens that end a street and lead to the next one:
// retry, the second chance and home. Each shows a small panel whose button
// carries the real screen's type string.

#include "game/combat/Grenade.h"
#include "game/combat/TouchDragger.h"
#include "game/core/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelDetails.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/services/GA.h"
#include "game/services/GoogReview.h"
#include "game/services/RatePopupChecker.h"

namespace ravel::game {

namespace {

void HideCrosshairAndMoney() {
    Core* core = gv::core;
    if (!core) return;
    if (core->touchDragger) core->touchDragger->object().SetActive(false);
    if (core->mainUI && core->mainUI->money) core->mainUI->money->object().SetActive(false);
}

}  // namespace

// ---- retry

void Retry::Reflect(TypeBuilder& t) {
    t.Reference("btn", &Retry::btn);
    t.Method("Open", &Retry::Open);
}

void Retry::Open() {
    standin::Say("Retry", "Open");
    object().SetActive(true);
    if (btn) btn->SetActive(true);
    HideCrosshairAndMoney();
    if (LevelRunner* street = LevelRunner::Current(); street && street->grenadeExplode && street->grenadeExplode->bomb)
        street->grenadeExplode->bomb->SetActive(false);
    GA::LogLevelFail(pd::saveData().hiddenLevelID);
}

void Retry::Close() {
    standin::Say("Retry", "Close");
    CancelInvoke();
    object().SetActive(false);
}

// ---- the second chance

void RetryReward::Reflect(TypeBuilder& t) {
    t.Reference("noThanksBtn", &RetryReward::noThanksBtn).Reference("noThanksTxt", &RetryReward::noThanksTxt);
    t.Method("EndRewardTimer", &RetryReward::EndRewardTimer);
}

void RetryReward::Open() {
    standin::Say("RetryReward", "Open");
    object().SetActive(true);
    if (noThanksBtn) noThanksBtn->SetActive(true);
    HideCrosshairAndMoney();
    const int cash = gv::core && gv::core->home ? gv::core->home->savedMoneyAmount : 0;
    if (noThanksTxt) Localizer::str(noThanksTxt.get(), "loseCash", std::to_string(cash), false);
    Invoke("EndRewardTimer", kTimer);
}

void RetryReward::EndRewardTimer() {
    if (!object().activeSelf()) return;  // the timer and the button, whichever comes first
    if (LevelRunner* street = LevelRunner::Current()) street->EndGrabNoReward(false);
    Close();
}

void RetryReward::Close() {
    CancelInvoke("EndRewardTimer");
    object().SetActive(false);
}

// ---- home

void Home::Reflect(TypeBuilder& t) {
    t.Reference("choice0Btn", &Home::choice0Btn);
    t.Method("DelayedStart", &Home::DelayedStart);
}

void Home::Open() {
    standin::Say("Home", "Open");
    LevelDetails::savedLevel = 0;
    Log::Info("HOME OPENED!");
    object().SetActive(true);
    if (choice0Btn) choice0Btn->SetActive(true);
    Core* core = gv::core;
    if (core && core->mainUI && core->mainUI->money) core->mainUI->money->object().SetActive(true);
    if (core && core->touchDragger) core->touchDragger->object().SetActive(false);
    if (core && core->goog) core->goog->StartReview();
    SaveData& sd = pd::saveData();
    Log::Info("PRE BOSS CHECK " + std::to_string(gv::streetProgress) + "  " + std::to_string(sd.didAskRate));
    // Once, on the visit after street 3: the rating prompt over the choices; its buttons go on.
    if (sd.didAskRate == 0 && sd.hiddenLevelID == 3 && core && core->ratePopup) {
        sd.didAskRate = 1;
        core->ratePopup->object().SetActive(true);
    }
}

void Home::Close() {
    standin::Say("Home", "Close");
    CancelInvoke();
    object().SetActive(false);
}

void Home::SelectLeft() {
    if (choice0Btn) {
        if (!choice0Btn->activeSelf()) return;
        choice0Btn->SetActive(false);
    }
    SaveData& sd = pd::saveData();
    constexpr int kCount = static_cast<int>(std::size(kChoices));
    gv::runnerLoadPath = kChoices[((sd.rescueLoc % kCount) + kCount) % kCount];
    sd.rescueLoc = (sd.rescueLoc + 1) % kCount;
    savedMoneyAmount = kChoiceReward;
    Invoke("DelayedStart", 0.4f);
}

void Home::DelayedStart() {
    if (gv::core) gv::core->BeginNextLevel();
}

}  // namespace ravel::game
