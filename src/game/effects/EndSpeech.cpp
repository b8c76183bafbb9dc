/*
 * Shows and hides a speech bubble whose line depends on the survivor model in gv::runnerLoadPath.
 * Open activates the object before growing the bubble from nothing, while Close shrinks it and
 * leaves the deactivation to a scheduled FinishClose. Pulse and KillPulse share one timing,
 * kPulse, apart from both.
 */
#include "game/effects/EndSpeech.h"

#include <array>
#include <string_view>

#include "engine/tween/Tweens.h"
#include "game/core/ScalePulse.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game {

namespace {

constexpr ScalePulse kPulse{.every = 1.5f};

}  // namespace

void EndSpeech::Reflect(TypeBuilder& t) {
    t.Reference("speechBub", &EndSpeech::speechBub)
        .Required()
        .Reference("speechTxt", &EndSpeech::speechTxt)
        .Required()
        .Method("Open", &EndSpeech::Open)
        .Method("FinishClose", &EndSpeech::FinishClose)
        .Method("Pulse", &EndSpeech::Pulse);
}

std::string EndSpeech::KeyFor(const std::string& runnerLoadPath) {
    // A model's place here is the number in its key, so reordering changes who says what:
    // "RunningDog" at index 3 gives "endSpeech3".
    static constexpr std::array<std::string_view, 8> kModels = {
        "RunningMan",    "RunningWoman",  "RunningKid",       "RunningDog",
        "RunningKitten", "RunningKidDog", "RunningWomanBaby", "RunningGirl",
    };
    for (size_t i = 0; i < kModels.size(); ++i)
        if (kModels[i] == runnerLoadPath) return "endSpeech" + std::to_string(i);
    return {};
}

void EndSpeech::Open() {
    object().SetActive(true);
    if (speechBub) {
        speechBub->transform().SetLocalScale(Vec3::Zero());
        Tweens::Scale(*speechBub, Util::vect(kBubbleScale), 0.3f).SetEase(Ease::OutBack);
    }
    if (speechTxt) {
        const std::string key = KeyFor(gv::runnerLoadPath);
        // A model outside the table blanks the text, so an earlier line does not stay up.
        if (key.empty()) speechTxt->text.clear();
        else Localizer::str(speechTxt.get(), key, "", false);
    }
    if (LevelRunner* street = LevelRunner::Current(); street && street->sittingMan) street->sittingMan->SetSitting();
}

void EndSpeech::Close() {
    if (speechBub) Tweens::Scale(*speechBub, Vec3::Zero(), 0.3f).SetEase(Ease::OutBack);
    // A repeated Close replaces the pending FinishClose, and the 0.3 s wait matches the shrink,
    // which would be cut short by hiding sooner.
    CancelInvoke(&EndSpeech::FinishClose);
    Invoke(&EndSpeech::FinishClose, 0.3f);
}

void EndSpeech::FinishClose() { object().SetActive(false); }

// The bubble has no part that beats: the pulse keeps only its time.
void EndSpeech::Pulse() { kPulse.Beat(*this, &EndSpeech::Pulse, nullptr); }

void EndSpeech::KillPulse() { kPulse.Kill(*this, &EndSpeech::Pulse, nullptr); }

}  // namespace ravel::game
