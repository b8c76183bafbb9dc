/*
 * Asks the moral question after a rescue and applies the answer. Open picks the question, moves
 * the camera and shows the screen. Each answer raises a score in the save data, the second also
 * pays gold, and both swap the question for a reply and start two delayed calls. UpdateMoralBarSpd
 * moves the bars at 0.5 s and may open a gift for a full one; CloseA at 3 s asks for an advert and
 * leads to Close, which saves and goes home. hasSelected lets one answer through per opening.
 */
#include "game/outcomes/SaveQuestion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Gun.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/SpawnOverlay.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/loot/GenericGift.h"
#include "game/outcomes/SaveQuestionList.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

RunningMan* Survivor() {
    LevelRunner* street = LevelRunner::Current();
    return street ? street->sittingMan.get() : nullptr;
}

void ShowStreetGun(bool show) {
    LevelRunner* street = LevelRunner::Current();
    if (street && street->gun) street->gun->object().SetActive(show);
}

// Swings between the two scales without end, 0.3 s each way; Answered cancels it.
void Breathe(Object& button, float from, float to) {
    button.transform().SetLocalScale(Vec3::One() * from);
    Tweens::Scale(button, Vec3::One() * to, 0.3f).SetLoopPingPong();
}

// Puts the object at fromY at once, so it waits out of place during the 1.4 s delay and arrives at
// 1.7 s; x and z are kept.
void SlideIn(Object& o, float fromY, float toY) {
    Vec3 p = o.transform().localPosition();
    p.y = fromY;
    o.transform().SetLocalPosition(p);
    Tweens::MoveLocalY(o, toY, 0.3f).SetEase(Ease::OutQuad).SetDelay(1.4f);
}

void MoveCameraRig(const Vec3& position, const Vec3& rotation, float seconds, Ease ease) {
    Object& rig = *gv::core->cameraMover;
    Tweens::MoveLocal(rig, position, seconds).SetEase(ease);
    Tweens::RotateLocal(rig, rotation, seconds).SetEase(ease);
}

// From the answer pressed to the bar it fills, wherever the two are laid out;
// the given points when either is missing.
void FlyMoralIcons(const Object* button, const Image* bar, Vec3 from, Vec3 to, int kind) {
    SpawnOverlay& spawn = *gv::core->spawn;
    if (!spawn.moralSender) return;
    if (button && bar) {
        from = spawn.PointOf(*button);
        to = spawn.PointOf(bar->object());
    }
    spawn.SpawnSenders(*spawn.moralSender, 20, from, to, kind);
}

}  // namespace

void SaveQuestion::Reflect(TypeBuilder& t) {
    t.Reference("answer0", &SaveQuestion::answer0)
        .Reference("answer1", &SaveQuestion::answer1)
        .Reference("bottomContent", &SaveQuestion::bottomContent)
        .Reference("speechBubble", &SaveQuestion::speechBubble)
        .Reference("topBar", &SaveQuestion::topBar)
        .Reference("questionTxt", &SaveQuestion::questionTxt)
        .Reference("answer0Txt", &SaveQuestion::answer0Txt)
        .Reference("answer1Txt", &SaveQuestion::answer1Txt)
        .Reference("goodFill", &SaveQuestion::goodFill)
        .Reference("badFill", &SaveQuestion::badFill);
    t.Method("CloseA", &SaveQuestion::CloseA)
        .Method("Close", &SaveQuestion::Close)
        .Method("UpdateMoralBarSpd", &SaveQuestion::UpdateMoralBarSpd);
}

void SaveQuestion::Open() {
    object().SetActive(true);
    if (answer0) answer0->SetActive(true);
    if (answer1) answer1->SetActive(true);
    hasSelected = false;
    MoveCameraRig({-9.16f, -0.89f, -4.5f}, {3.048f, 172.601f, 6.382f}, 0.7f, Ease::InOutQuad);
    if (speechBubble) {
        speechBubble->transform().SetLocalScale(Vec3::Zero());
        Tweens::Scale(*speechBubble, Vec3::One(), 0.5f).SetEase(Ease::OutBack).SetDelay(0.4f);
    }
    if (bottomContent) SlideIn(*bottomContent, -0.459f, 0);
    if (topBar) SlideIn(*topBar, 0.594f, 0.4472f);
    if (answer0 && answer1) {
        Tweens::Cancel(*answer0);
        Tweens::Cancel(*answer1);
        Breathe(*answer0, 0.9f, 0.87f);  // in opposite phase
        Breathe(*answer1, 0.87f, 0.9f);
    }
    // Hidden while the question is up; Close shows it again.
    ShowStreetGun(false);

    const SaveQuestionList& list = SaveQuestionList::Get();
    SaveData& sd = pd::saveData();
    const int count = static_cast<int>(list.questions.size());
    // The double remainder brings a stored index into range even when negative: with 5 questions,
    // -2 stays -2, becomes 3 after the addition and ends as 3. The list must hold at least one
    // question, as count is the divisor.
    const SaveQuestionDetail* d = &list.questions[((sd.questionLoc % count) + count) % count];
    const RunningMan* survivor = Survivor();
    // Here isDog means an animal and isCat tells which kind. Animals get a fixed chat and leave
    // questionLoc alone, so the question that was due is kept for the next human survivor.
    if (survivor && survivor->isDog) {
        d = survivor->isCat ? &list.catChat : &list.dogChat;
    } else {
        sd.questionLoc = (sd.questionLoc + 1) % count;
    }
    // Kept for SelectAnswer1: questionLoc may have moved on by then, so it no longer leads back to
    // the question shown.
    getGold = d->getGoldAmt;
    if (questionTxt) Localizer::str(questionTxt.get(), d->question, "", false);
    if (answer0Txt) Localizer::str(answer0Txt.get(), d->answer0, "", false);
    if (answer1Txt) Localizer::str(answer1Txt.get(), d->answer1, "", false);
    // Zero seconds: sets the bars to the saved scores and returns before a gift is considered.
    UpdateMoralBar(0);
}

void SaveQuestion::Answered(Object* other, const std::vector<std::string>& responses, const char* dogLine,
                            const char* catLine, int headId) {
    hasSelected = true;
    if (other) other->SetActive(false);
    if (answer0) Tweens::Cancel(*answer0);
    if (answer1) Tweens::Cancel(*answer1);
    RunningMan* survivor = Survivor();
    if (questionTxt) {
        if (survivor && survivor->isDog) {
            Localizer::str(questionTxt.get(), survivor->isCat ? catLine : dogLine, "", false);
        } else if (!responses.empty()) {
            // Range leaves out its upper bound: three responses give 0, 1 or 2, which are all
            // valid indexes.
            const int pick = Random::Range(0, static_cast<int>(responses.size()));
            Localizer::str(questionTxt.get(), responses[pick], "", false);
        }
    }
    if (survivor && !survivor->isDog && survivor->head) survivor->head->SetHead(headId);
    // Leaves time to read the reply, and for the bars' update at 0.5 s, which can cancel this
    // call.
    Invoke(&SaveQuestion::CloseA, 3);
    PopBubble();
}

void SaveQuestion::PopBubble() {
    if (!speechBubble) return;
    speechBubble->transform().SetLocalScale(Vec3::Zero());
    Tweens::Scale(*speechBubble, Vec3::One(), 0.3f).SetEase(Ease::OutBack);
}

void SaveQuestion::SelectAnswer0() {
    if (hasSelected) return;
    Answered(answer1.get(), happyResponses, "dogHappy", "catHappy", 7);
    SaveData& sd = pd::saveData();
    // Cut to exactly 1, which UpdateMoralBar tests by equality: from half a step below full, the
    // sum passes 1 and becomes 1.
    sd.moralGood = std::min(1.0f, sd.moralGood + kStep);
    if (sd.hiddenLevelID == 2) GA::LogCustom("SaveQuestionFirst_Good", -1);
    GA::LogCustom("SaveQuestion_Good", -1);
    FlyMoralIcons(answer0.get(), goodFill.get(), {0, -547, 0}, {269, 1245, 0}, 0);
    Invoke(&SaveQuestion::UpdateMoralBarSpd, 0.5f);
}

void SaveQuestion::SelectAnswer1() {
    if (hasSelected) return;
    Answered(answer0.get(), sadResponses, "dogSad", "catSad", 3);
    SaveData& sd = pd::saveData();
    if (sd.hiddenLevelID == 2) GA::LogCustom("SaveQuestionFirst_Bad", -1);
    gv::AddGold(getGold);
    gv::core->UpdateCoins();
    sd.moralBad = std::min(1.0f, sd.moralBad + kStep);
    GA::LogCustom("SaveQuestion_Bad", -1);
    FlyMoralIcons(answer1.get(), badFill.get(), {0, -790, 0}, {-269, 1245, 0}, 1);
    Invoke(&SaveQuestion::UpdateMoralBarSpd, 0.5f);
}

void SaveQuestion::UpdateMoralBarSpd() { UpdateMoralBar(1); }

void SaveQuestion::UpdateMoralBar(float spd) {
    SaveData& sd = pd::saveData();
    if (goodFill) Tweens::Fill(*goodFill, sd.moralGood, spd).SetEase(Ease::OutQuad);
    // The size of the score counts, so a stored -0.4 fills the bar to 0.4.
    if (badFill) Tweens::Fill(*badFill, std::fabs(sd.moralBad), spd).SetEase(Ease::OutQuad);
    if (spd <= 0) return;
    // The bad bar wins when both are full. The bar still fills up; the reset
    // shows at the next question.
    const char* title = nullptr;
    // When both are full the good score stays at 1 and is looked at again after the next answer.
    if (std::fabs(sd.moralBad) == 1) {
        sd.moralBad = 0;
        title = "youDevil";
    } else if (sd.moralGood == 1) {
        sd.moralGood = 0;
        title = "youAngel";
    }
    if (!title) return;
    gv::core->genericGift->Open(kGift, title, 0);
    // CloseA was set for 3 s and this runs at 0.5 s, so it is still pending and would fire while
    // the gift is up.
    CancelInvoke(&SaveQuestion::CloseA);
}

void SaveQuestion::CloseA() {
    Core* core = gv::core;
    if (core->genericGift->IsOpen()) return;  // it calls again when it closes
    Ads& ads = *core->adsRef;
    ads.ShowInterstitial("");
    // Only without an advert on screen, so that home is not entered underneath it.
    if (!ads.interstitialOpen) Invoke(&SaveQuestion::Close, 0.1f);
}

void SaveQuestion::Close() {
    SaveData& sd = pd::saveData();
    Log::Info("--B MILES ARE " + std::to_string(sd.milesLeft));
    // Writes out the scores and the question index changed since Open, including a score reset by
    // a full bar.
    pd::save();
    MoveCameraRig({-20.6f, 2.1f, -8.7f}, {3.048f, 172.601f, 14.546f}, 0.3f, Ease::OutQuad);
    object().SetActive(false);
    gv::core->EnterHome();
    ShowStreetGun(true);
}

}  // namespace ravel::game
