/*
 * Shows a hint, slows the game and pulses the hint until CloseTutorial restores the speed.
 * pulseObj links the steps: ShowTutorial sets it, Pulse and KillPulse work on it, and
 * CloseTutorial does nothing without it.
 */
#include "game/effects/TutorialManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/Util.h"

namespace ravel::game {

void TutorialManager::Reflect(TypeBuilder& t) {
    t.Reference("TutorialStart", &TutorialManager::TutorialStart)
        .Required()
        .Reference("TutorialBomb", &TutorialManager::TutorialBomb)
        .Required()
        .Reference("pulseObj", &TutorialManager::pulseObj)
        .Method("Pulse", &TutorialManager::Pulse);
}

void TutorialManager::ShowTutorial(const std::string& type) {
    object().SetActive(true);
    // Keeps the aiming hint from staying up beside the grenade one.
    if (TutorialStart) TutorialStart->SetActive(false);
    activeTutorial = type;
    Object* hint = type == "start" ? TutorialStart.get() : type == "bomb" ? TutorialBomb.get() : nullptr;
    if (!hint) return;
    Time::timeScale = kSlowTimeScale;
    hint->SetActive(true);
    pulseObj = hint;
    Pulse();
}

void TutorialManager::Pulse() {
    CancelInvoke(&TutorialManager::Pulse);
    if (!pulseObj) return;
    Tweens::Cancel(*pulseObj);
    pulseObj->transform().SetLocalScale(Util::vect(kRestScale));
    // Tweens and timed calls run on game time, so at a time scale of 0.2 these 0.02 s last 0.1
    // real seconds, and the 0.3 s pause below lasts 1.5.
    Tweens::Scale(*pulseObj, Util::vect(1), 0.02f).SetLoopPingPong(2);
    Invoke(&TutorialManager::Pulse, 0.3f);
}

void TutorialManager::CloseTutorial() {
    // Closing leaves pulseObj set and active, so on a second call it is the manager's own inactive
    // state that returns here.
    if (!object().activeSelf() || !pulseObj || !pulseObj->activeSelf()) return;
    Time::timeScale = 1;
    KillPulse();
    object().SetActive(false);
}

void TutorialManager::KillPulse() {
    if (!pulseObj) return;
    CancelInvoke(&TutorialManager::Pulse);
    Tweens::Cancel(*pulseObj);
    pulseObj->transform().SetLocalScale(Util::vect(kRestScale));
}

}  // namespace ravel::game
