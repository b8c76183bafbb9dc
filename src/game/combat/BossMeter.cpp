/*
 * Drops the boss's bar in from above its resting place and shows a given share of health as the
 * image's fill.
 */
#include "game/combat/BossMeter.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace ravel::game {

void BossMeter::Reflect(TypeBuilder& t) {
    t.Reference("fill", &BossMeter::fill);
    t.Method("Intro", &BossMeter::Intro);
}

void BossMeter::Intro() {
    object().SetActive(true);
    // A drop still running would otherwise go on moving the bar against the new one.
    Tweens::Cancel(object());
    Vec3 at = transform().localPosition();
    at.y = kIntroY;
    transform().SetLocalPosition(at);
    Tweens::MoveLocalY(object(), kRestY, kIntroSeconds).SetEase(Ease::OutQuad);
    UpdateBoss(1);
}

void BossMeter::UpdateBoss(float perc) {
    if (fill) fill->fillAmount = perc;
}

}  // namespace ravel::game
