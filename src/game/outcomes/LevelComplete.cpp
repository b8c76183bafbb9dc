#include "game/outcomes/LevelComplete.h"

#include "game/combat/TouchDragger.h"
#include "game/core/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/Home.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"

namespace ravel::game {

void LevelComplete::Reflect(TypeBuilder& t) {
    t.Reference("collectBtn", &LevelComplete::collectBtn).Reference("successTxt", &LevelComplete::successTxt);
    t.Method("FinishClose", &LevelComplete::FinishClose);
}

namespace {

// The rescued survivor joins the safe house's waiting lists, its look with it.
void BookSurvivor(SaveData& sd, const RunningMan& man) {
    sd.savedCount += 1;
    sd.safeHousePeoplePre.Add(man.savedPath);
    sd.safeHousePeoplePreHair.Add(man.isDog || !man.head ? -1 : man.head->randomHair);
    sd.safeHousePeoplePreDress.Add(man.randomDress);
    sd.safeHousePeoplePreShirt.Add(man.randomShirt);
    sd.safeHousePeoplePrePants.Add(man.randomPants);
    sd.safeHousePeoplePreHat.Add(man.randomHat);
}

// The road one street further; its last street chooses where the road ends.
void AdvanceRoad(SaveData& sd, bool& didComplete) {
    gv::streetProgress += 1;
    if (gv::streetProgress == gv::streetMax) {
        if (gv::GetIsBossLevel() == 1) {
            gv::isBoss = 1;
        } else {
            int32_t* destinations[] = {&gv::isGunShop, &gv::isSafeHouse, &gv::isStorage};
            *destinations[((sd.mysteryRewardLoc % 3) + 3) % 3] = 1;
            sd.mysteryRewardLoc = (sd.mysteryRewardLoc + 1) % 3;
        }
    }
    Log::Info("STREET PROGRESS " + std::to_string(gv::streetProgress));
    if (gv::streetProgress >= gv::streetMax) {
        gv::streetProgress = -1;
        didComplete = true;
    }
    Log::Info(std::string("DID COMPLETE: ") + (didComplete ? "True" : "False"));
}

}  // namespace

void LevelComplete::Open() {
    if (object().activeSelf()) return;
    standin::Say("LevelComplete", "Open");
    Core* core = gv::core;
    SaveData& sd = pd::saveData();
    LevelRunner* street = LevelRunner::Current();
    if (core && core->damageFader) core->damageFader->Close();
    GA::LogCustom("Levels: Reached:" + std::to_string(sd.hiddenLevelID), gv::GetLevelTime());
    gv::runnerLoadPath = "";
    gv::zombieColorID = -1;
    if (core && core->mainUI && core->mainUI->levelBar) core->mainUI->levelBar->object().SetActive(false);
    gv::didRetry = false;
    gv::SetZombieColor(-1);
    if (gv::laserRounds > 0) gv::laserRounds -= 1;
    GA::LogLevelComplete(sd.hiddenLevelID);
    if (street) {
        if (street->mainChar0) street->mainChar0->SetActive(false);
        if (street->target) street->target->SetActive(false);
        if (street->standingMan) street->standingMan->object().SetActive(true);
    }
    if (core && core->sceneManager) core->sceneManager->ToggleSky(true);
    Log::Info("CURRENT STREET IS: " + std::to_string(sd.currentStreet));
    if (core && core->bombButton) core->bombButton->SetActive(false);
    object().SetActive(true);
    if (collectBtn) collectBtn->SetActive(true);
    if (core && core->touchDragger) core->touchDragger->object().SetActive(false);

    sd.hiddenLevelID += 1;
    didComplete = false;
    AdvanceRoad(sd, didComplete);
    if (street && street->sittingMan) {
        street->sittingMan->SetSitting();
        BookSurvivor(sd, *street->sittingMan);
    }
    sd.gold += core && core->home ? core->home->savedMoneyAmount : 0;
    if (core) core->UpdateCoins();
    gv::savedHairID = -1;
    gv::savedClothes0 = -1;
    gv::savedClothes1 = -1;
    pd::save();
}

void LevelComplete::Collect() {
    if (collectBtn) collectBtn->SetActive(false);  // one press closes it once
    Close();
}

void LevelComplete::Close() {
    CancelInvoke("FinishClose");
    // An interstitial between streets, if the advert gate allows one; its end
    // (Core.PostInterstitial) closes the screen again.
    Ads* ads = gv::core ? gv::core->adsRef.get() : nullptr;
    if (ads) ads->ShowInterstitial("");
    if (ads && ads->interstitialOpen) return;
    Invoke("FinishClose", 0.3f);
}

void LevelComplete::FinishClose() {
    object().SetActive(false);
    if (gv::core) gv::core->EnterHome();
}

}  // namespace ravel::game
