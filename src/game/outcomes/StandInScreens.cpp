// The stand-in of the home hub: a small panel whose button carries the real
// screen's type string.

#include "game/combat/TouchDragger.h"
#include "game/core/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelDetails.h"
#include "game/level/LevelRunner.h"
#include "game/outcomes/Home.h"
#include "game/services/GoogReview.h"
#include "game/services/RatePopupChecker.h"

namespace ravel::game {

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
