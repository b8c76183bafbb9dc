/*
 * Keeps a pulse going while the screen is open. Pulse schedules its own next run, so the chain
 * Open starts goes on until KillPulse, called by Close, cancels it and restores the scale.
 */
#include "game/effects/TemplateScreen.h"

#include "engine/tween/Tweens.h"
#include "game/core/Util.h"

namespace ravel::game {

void TemplateScreen::Open() {
    object().SetActive(true);
    Pulse();
}

void TemplateScreen::Close() {
    KillPulse();
    object().SetActive(false);
}

void TemplateScreen::Pulse() {
    CancelInvoke(&TemplateScreen::Pulse);
    if (pulser) {
        // Dropping the old tween and going back to 1 gives each pulse the same starting size.
        Tweens::Cancel(*pulser);
        pulser->transform().SetLocalScale(Util::vect(1));
        Tweens::Scale(*pulser, Util::vect(1.1f), 0.1f).SetLoopPingPong(2);
    }
    Invoke(&TemplateScreen::Pulse, 1.5f);
}

void TemplateScreen::KillPulse() {
    CancelInvoke(&TemplateScreen::Pulse);
    if (!pulser) return;
    Tweens::Cancel(*pulser);
    pulser->transform().SetLocalScale(Util::vect(1));
}

}  // namespace ravel::game
