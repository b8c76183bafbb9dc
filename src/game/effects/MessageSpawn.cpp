/*
 * Animates one message through overlapping tweens and a timed destroy, all started by Fire. SetStr
 * only fills in the text, so it belongs before Fire.
 */
#include "game/effects/MessageSpawn.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/Util.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

void MessageSpawn::SetStr(const std::string& key) {
    if (_txt) Localizer::str(_txt.get(), key, "", false);
}

void MessageSpawn::Fire() {
    Object& o = object();
    o.SetActive(true);
    transform().SetLocalScale(Vec3::Zero());
    const int r = Random::Range(0, 100);
    Tweens::Scale(o, Util::vect(r <= 10 ? kFullScale : 0.75f * kFullScale), 0.3f).SetEase(Ease::OutBack);
    const int b = Random::Range(-15, 15);
    Vec3 euler = transform().localEulerAngles();
    // The tilt starts at -b and swings to b, so a b of 10 turns the text from -10 to 10 degrees
    // while it pops in.
    transform().SetLocalEulerAngles({euler.x, euler.y, static_cast<float>(-b)});
    Tweens::RotateLocal(o, {euler.x, euler.y, static_cast<float>(b)}, 0.3f);
    Tweens::MoveLocalY(o, kTopY, 1.8f).SetEase(Ease::OutQuad);
    Vec3 at = transform().localPosition();
    // The rise tween moves only y, so this sideways offset lasts for the message's whole life.
    transform().SetLocalPosition({Random::Range(-0.09f, 0.09f), at.y, at.z});
    if (_txt && !_colors.empty())
        _txt->color = _colors[static_cast<size_t>(Random::Range(0, static_cast<int>(_colors.size())))];
    // The shrink ends at 1.5 s, shortly before the destroy at 1.6 s, which also cuts off the 1.8 s
    // rise.
    Tweens::Scale(o, Vec3::Zero(), 0.3f).SetEase(Ease::InBack).SetDelay(1.2f);
    Invoke(&MessageSpawn::FinishKill, 1.6f);
}

void MessageSpawn::FinishKill() { Destroy(&object()); }

}  // namespace ravel::game
