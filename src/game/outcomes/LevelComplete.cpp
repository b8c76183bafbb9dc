/*
 * Settles a won street and leads out of it. Open books the win, advances the road, pays the
 * survivor's cash and saves at once, so cutting the animation short costs nothing. FinishBar, or
 * an earlier tap through Collect, then runs CheckProgress, which goes to the gun offer, to the
 * question about the survivor aboard, or to Close. Close may show an interstitial before
 * FinishClose enters the hub. The gv flags that AdvanceRoad sets are the ones Home reads to choose
 * between boss, stop and survivors.
 */
#include "game/outcomes/LevelComplete.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/tween/Tweens.h"
#include "game/combat/Gun.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/localization/Localizer.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/outcomes/ScreenMotion.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "game/safehouse/StandingMan.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"

namespace ravel::game {

void LevelComplete::Reflect(TypeBuilder& t) {
    t.Reference("collectBtn", &LevelComplete::collectBtn)
        .Reference("roadBarContainer", &LevelComplete::roadBarContainer)
        .Reference("gunIcon", &LevelComplete::gunIcon)
        .Reference("fillBar", &LevelComplete::fillBar)
        .Reference("bottomContent", &LevelComplete::bottomContent)
        .Reference("confetti", &LevelComplete::confetti)
        .Reference("fireworks", &LevelComplete::fireworks)
        .Reference("successTxt", &LevelComplete::successTxt)
        .Reference("fillBarCircle", &LevelComplete::fillBarCircle)
        .Reference("skull", &LevelComplete::skull)
        .Reference("question", &LevelComplete::question)
        .Reference("speechBubble", &LevelComplete::speechBubble)
        .Reference("speechTxt", &LevelComplete::speechTxt)
        .Reference("earnings", &LevelComplete::earnings)
        .Reference("earnedTxt", &LevelComplete::earnedTxt);
    t.Method("FinishClose", &LevelComplete::FinishClose)
        .Method("FinishBar", &LevelComplete::FinishBar)
        .Method("SpeakCharacter", &LevelComplete::SpeakCharacter)
        .Method("DelayedFireworks", &LevelComplete::DelayedFireworks);
}

namespace {

// The road one street further; its last street chooses where the road ends.
void AdvanceRoad(SaveData& sd, bool& didComplete) {
    gv::streetProgress += 1;
    // On a road of 5 streets, progress 4 becomes 5 and the destination is chosen here. This must
    // come before the reset to -1 below, after which the two would no longer be equal.
    if (gv::streetProgress == gv::streetMax) {
        if (gv::GetIsBossLevel() == 1) {
            gv::isBoss = 1;
        } else {
            int32_t* destinations[] = {&gv::isGunShop, &gv::isSafeHouse, &gv::isStorage};
            // Roads without a boss take turns: gun shop, safe house, storage. Index 2 sets
            // isStorage and stores 0. The added 3 brings a negative saved value into range, so -1
            // also gives 2. A boss road leaves the index alone.
            const int32_t at = ((sd.mysteryRewardLoc % 3) + 3) % 3;
            *destinations[at] = 1;
            sd.mysteryRewardLoc = (at + 1) % 3;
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
    // Opening again while shown would count the level, advance the road and pay the reward a
    // second time.
    if (object().activeSelf()) return;
    Core* core = gv::core;
    SaveData& sd = pd::saveData();
    LevelRunner* street = LevelRunner::Current();
    core->damageFader->Close();
    GA::LogCustom("Levels: Reached:" + std::to_string(sd.hiddenLevelID), gv::GetLevelTime());
    gv::runnerLoadPath = "";
    gv::zombieColorID = -1;
    core->mainUI->levelBar->object().SetActive(false);
    gv::didRetry = false;
    gv::SetZombieColor(-1);
    // One round goes with each won street, stopping at 0. CheckProgress looks for that 0 to bring
    // up the gun offer.
    if (gv::laserRounds > 0) gv::laserRounds -= 1;
    GA::LogLevelComplete(sd.hiddenLevelID);
    if (street && street->mainChar0) street->mainChar0->SetActive(false);
    if (street && street->gun) street->gun->ToggleHands(false);
    SetBarEnd(false);
    if (street && street->target) street->target->SetActive(false);
    if (speechBubble) speechBubble->SetActive(false);
    core->sceneManager->ToggleSky(true);
    Log::Info("CURRENT STREET IS: " + std::to_string(sd.currentStreet));
    const bool bossNext = gv::GetIsBossLevel() == 1;
    if (skull) skull->object().SetActive(bossNext);
    if (question) question->object().SetActive(!bossNext);
    core->bombButton->SetActive(false);
    if (gunIcon) gunIcon->SetActive(true);
    object().SetActive(true);
    if (collectBtn) collectBtn->SetActive(true);
    core->touchDragger->object().SetActive(false);
    if (street && street->standingMan) street->standingMan->object().SetActive(true);

    // Raised only after the analytics calls above, so they name the level just won and not the
    // next one.
    gv::CountUp(sd.hiddenLevelID);
    // Must read streetProgress before AdvanceRoad, which adds one or resets it to -1; the bar adds
    // the won street itself.
    AnimateBar(gv::streetProgress);
    Invoke(&LevelComplete::FinishBar, kFinishBar);
    // AdvanceRoad only ever sets this to true, so an earlier road's result has to be cleared
    // first.
    didComplete = false;
    AdvanceRoad(sd, didComplete);
    if (didComplete && gunIcon) gunIcon->SetActive(false);

    if (confetti) confetti->Play();
    if (successTxt) {
        Object& title = successTxt->object();
        title.transform().SetLocalEulerAngles({0, 0, 45});
        Tweens::RotateLocal(title, {0, 0, 0}, 1).SetEase(Ease::OutElastic);
        title.transform().SetLocalScale(Util::vect(0.1f));
        Tweens::Scale(title, Util::vect(ScreenMotion::kTextScale), 1).SetEase(Ease::OutElastic);
    }
    Invoke(&LevelComplete::DelayedFireworks, 0.5f);
    if (roadBarContainer) ScreenMotion::PopIn(*roadBarContainer, 1, 0.3f);

    if (street && street->sittingMan) {
        gv::CountUp(sd.savedCount);
        street->sittingMan->SetSitting();
        Invoke(&LevelComplete::SpeakCharacter, 1);
        BookSurvivor(sd, *street->sittingMan);
    }
    const int64_t reward = core->home->savedMoneyAmount;
    // Worked out before AddGold, because Earned expects the gold without the reward and adds the
    // reward itself. With no street the start equals the present gold, so only the reward is
    // shown.
    ShowEarnings(Earned(sd.gold, street ? street->goldAtStart : sd.gold, reward));
    gv::AddGold(reward);
    core->UpdateCoins();
    gv::savedHairID = -1;
    gv::savedClothes0 = -1;
    gv::savedClothes1 = -1;
    // Comes last so that one write holds the new level, the survivor, the gold and the next stop's
    // index.
    pd::save();
}

// The bar's end: dark with white marks, or lit with dark marks once the road is nearly done.
void LevelComplete::SetBarEnd(bool lit) {
    if (fillBarCircle) fillBarCircle->color = Util::GetColor(lit ? "EAFF00" : "040522", 1);
    for (Image* mark : {skull.get(), question.get()})
        if (mark) mark->color = Util::GetColor(lit ? "040522" : "FFFFFF", 1);
}

// From `from` streets of the road to one more, after 0.8 s.
void LevelComplete::AnimateBar(int from) {
    // A road length of 0 would divide by zero below.
    if (!fillBar || gv::streetMax <= 0) return;
    const float max = static_cast<float>(gv::streetMax);
    fillBar->fillAmount = static_cast<float>(from) / max;
    // The third of five streets runs the bar from 0.4 to 0.6.
    Tweens::Fill(*fillBar, static_cast<float>(from + 1) / max, 1)
        .SetEase(Ease::OutQuad)
        .SetDelay(0.8f)
        .SetOnUpdate(*this, [this](float) {
            // Runs on every update, and setting the same colours again is harmless. With five
            // streets only the last one passes 0.9, as the fourth ends at 0.8. The bar is tested
            // again because this runs well after AnimateBar has returned.
            if (fillBar && fillBar->fillAmount > 0.9f) SetBarEnd(true);
        });
}

int64_t LevelComplete::Earned(int64_t goldNow, int64_t goldAtStart, int64_t reward) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t kills = 0;
    // Gold that fell during the street counts as 0 kills, not as a loss: from 100 to 150 with a
    // reward of 30 gives 80, from 100 to 90 gives 30. The difference can overflow only when the
    // start is negative, and then it is capped at kMax.
    if (goldNow > goldAtStart) kills = goldAtStart < 0 && goldNow > kMax + goldAtStart ? kMax : goldNow - goldAtStart;
    reward = std::max<int64_t>(reward, 0);
    // Comparing with kMax - reward keeps the test itself from overflowing; reward is at least 0 by
    // now.
    return kills > kMax - reward ? kMax : kills + reward;
}

// Popped in, then counted up from 0 as the bar moves.
void LevelComplete::ShowEarnings(int64_t earned) {
    if (!earnedTxt) return;
    earnedTxt->text = "+$0";
    if (earnings) ScreenMotion::PopIn(*earnings, 1, 0.5f);
    Object& amount = earnedTxt->object();
    // A count still running from an earlier opening would keep writing its own total into the same
    // text.
    Tweens::Cancel(amount);
    Tweens::Value(amount, 0, 1, 1,
                  [this, earned](float t) {
                      if (!earnedTxt) return;
                      // The last step shows the exact amount, since a double cannot hold every
                      // large int64_t. Before that the fraction is cut off: 75 at t = 0.5 shows
                      // 37.
                      const int64_t shown = t >= 1 ? earned : static_cast<int64_t>(static_cast<double>(earned) * t);
                      earnedTxt->text = "+$" + std::to_string(shown);
                  })
        .SetEase(Ease::OutQuad)
        .SetDelay(0.8f);
}

void LevelComplete::DelayedFireworks() {
    if (fireworks) fireworks->Play();
}

void LevelComplete::SpeakCharacter() {
    if (speechStrings.empty()) return;
    // An index outside the list starts again at 0, so the list may be shortened without reading
    // past its end.
    if (speechStringLoc < 0 || speechStringLoc >= static_cast<int>(speechStrings.size())) speechStringLoc = 0;
    ShowSpeech(speechStrings[speechStringLoc]);
    speechStringLoc = (speechStringLoc + 1) % static_cast<int>(speechStrings.size());
}

void LevelComplete::ShowSpeech(const std::string& key) {
    const LevelRunner* street = LevelRunner::Current();
    const RunningMan* man = street ? street->sittingMan.get() : nullptr;
    if (speechTxt) {
        // A cat or a dog aboard replaces the key with its own line, the cat being tested first.
        // With nobody aboard the key is used as given.
        const std::string said = man && man->isCat ? "catSpeech" : man && man->isDog ? "dogSpeech" : key;
        Localizer::str(speechTxt.get(), said, "", false);
    }
    if (speechBubble) {
        speechBubble->SetActive(true);
        ScreenMotion::PopIn(*speechBubble, 1, 0);
    }
}

void LevelComplete::FinishBar() { CheckProgress(); }

void LevelComplete::CheckProgress() {
    Core* core = gv::core;
    // The offer comes before the survivor's question and before Close. It needs both a gun on
    // offer, any ID but -1, and no laser rounds left. This screen stays active underneath.
    if (gv::tempOfferGunID != -1 && gv::laserRounds == 0) {
        core->offer->Open(false);
        return;
    }
    const LevelRunner* street = LevelRunner::Current();
    if (!street || !street->sittingMan) {
        Close();
        return;
    }
    // Hides the screen directly and not through Close, so no interstitial is asked for before the
    // question.
    object().SetActive(false);
    core->saveQuestion->Open();
}

void LevelComplete::Collect() {
    if (!object().activeSelf()) return;
    // The bar's hand-over now instead of at its end, and only once.
    CancelInvoke(&LevelComplete::FinishBar);
    if (collectBtn) collectBtn->SetActive(false);
    CheckProgress();
}

void LevelComplete::Close() {
    // Close can run twice, once before and once after an interstitial. Cancelling first leaves at
    // most one FinishClose waiting, so the hub is entered once.
    CancelInvoke(&LevelComplete::FinishClose);
    CancelInvoke(&LevelComplete::FinishBar);
    if (collectBtn) collectBtn->SetActive(false);
    if (confetti) confetti->Stop();
    if (successTxt) Tweens::Scale(successTxt->object(), Util::vect(0), 0.3f);
    if (bottomContent) Tweens::MoveLocalY(*bottomContent, kBottomAway, 0.3f).SetEase(Ease::InBack);
    // An interstitial between streets, if the advert gate allows one; its end
    // (Core.PostInterstitial) closes the screen again.
    Ads& ads = *gv::core->adsRef;
    ads.ShowInterstitial("");
    // With an advert on screen nothing is scheduled here; the closing that follows its end does
    // that.
    if (ads.interstitialOpen) return;
    // The wait matches the 0.3 s of the title's shrinking and the panel's slide, so the screen is
    // switched off as they finish.
    Invoke(&LevelComplete::FinishClose, 0.3f);
}

void LevelComplete::FinishClose() {
    object().SetActive(false);
    gv::core->EnterHome();
}

}  // namespace ravel::game
