/*
 * Starts off the tweens of the end screens: one springs an object up from nothing, the other fades
 * a black graphic between two alphas.
 */
#include "game/outcomes/ScreenMotion.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/core/Util.h"

namespace ravel::game {

void ScreenMotion::PopIn(Object& o, float scale, float delay) {
    o.transform().SetLocalScale(Util::vect(0));
    Tweens::Scale(o, Util::vect(scale), 0.3f).SetEase(Ease::OutBack).SetDelay(delay);
}

TweenHandle ScreenMotion::Dim(Graphic& g, float from, float to, float seconds) {
    g.color = Util::GetColor("000000", from);
    return Tweens::Alpha(g, to, seconds);
}

}  // namespace ravel::game
