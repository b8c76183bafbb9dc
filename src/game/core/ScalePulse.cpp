/*
 * Starts or settles one part's swell; cancelling its tweens first keeps an older one from
 * overwriting the scale set here.
 */
#include "game/core/ScalePulse.h"

#include "engine/tween/Tweens.h"

namespace ravel::game {

void ScalePulse::Swell(Object& part) const {
    Tweens::Cancel(part);
    part.transform().SetLocalScale({from, from, from});
    Tweens::Scale(part, {to, to, to}, seconds).SetLoopPingPong(loops);
}

void ScalePulse::Still(Object& part) const {
    Tweens::Cancel(part);
    part.transform().SetLocalScale({rest, rest, rest});
}

}  // namespace ravel::game
