// The stand-ins of the screens that end a street and lead to the next one:
// retry and the second chance. Each shows a small panel whose button
// carries the real screen's type string.

#include "game/combat/Grenade.h"
#include "game/combat/TouchDragger.h"
#include "game/core/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/services/GA.h"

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

}  // namespace ravel::game
