/*
 * Shows a tutorial hint in slowed game time and later undoes both. ShowTutorial picks the hint and
 * stores it in pulseObj, which the pulse and the closing code then work from.
 */
#include "game/effects/TutorialManager.h"

#include "engine/core/Time.h"
#include "game/core/ScalePulse.h"

namespace ravel::game {

namespace {

constexpr ScalePulse kPulse{.from = TutorialManager::kRestScale, .to = 1, .seconds = 0.02f, .loops = 2, .every = 0.3f};

}  // namespace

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
    if (TutorialStart) TutorialStart->SetActive(false);
    activeTutorial = type;
    Object* hint = type == "start" ? TutorialStart.get() : type == "bomb" ? TutorialBomb.get() : nullptr;
    // An unknown type or an unset hint leaves before the time scale changes, so the game is not
    // slowed with no hint to close.
    if (!hint) return;
    Time::timeScale = kSlowTimeScale;
    hint->SetActive(true);
    pulseObj = hint;
    Pulse();
}

void TutorialManager::Pulse() {
    if (pulseObj) kPulse.Beat(*this, &TutorialManager::Pulse, pulseObj.get());
    else CancelInvoke(&TutorialManager::Pulse);  // no hint: no next beat
}

void TutorialManager::CloseTutorial() {
    // Closing deactivates the manager but not the hint, so after a close it is the first test that
    // stops a repeated call.
    if (!object().activeSelf() || !pulseObj || !pulseObj->activeSelf()) return;
    Time::timeScale = 1;
    KillPulse();
    object().SetActive(false);
}

void TutorialManager::KillPulse() {
    if (pulseObj) kPulse.Kill(*this, &TutorialManager::Pulse, pulseObj.get());
}

}  // namespace ravel::game
