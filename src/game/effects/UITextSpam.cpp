/*
 * Plays one damage number from pop to removal. FireMe sets the text and starts all the tweens, and
 * the end of the last shrink calls KillMe.
 */
#include "game/effects/UITextSpam.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/Util.h"

namespace ravel::game {

void UITextSpam::FireMe(const std::string& str, bool isCrit) {
    Object& o = object();
    o.SetActive(true);
    if (txt) txt->text = str;
    Vec3 euler = transform().localEulerAngles();
    // The random tilt is added to the angle the copy already has.
    euler.z += Random::Range(-13.0f, 13.0f);
    transform().SetLocalEulerAngles(euler);
    if (isCrit) {
        if (txt) txt->color = kCritColor;
        transform().SetLocalScale(Util::vect(3));
        Tweens::Scale(o, Util::vect(1.5f), 0.3f).SetEase(Ease::OutQuad);
    } else {
        transform().SetLocalScale(Util::vect(2));
        Tweens::Scale(o, Util::vect(1.2f), 0.3f).SetEase(Ease::OutQuad);
    }
    // The pop ends at 0.3 s and this shrink runs from 1 s to 1.2 s, so the two scale tweens never
    // overlap; the rise is over at 1.19 s, just before the object goes.
    Tweens::Scale(o, Vec3::Zero(), 0.2f).SetEase(Ease::InQuad).SetDelay(1).SetOnComplete(*this, &UITextSpam::KillMe);
    Tweens::MoveLocalY(o, transform().localPosition().y + kRise, kRiseSeconds);
}

void UITextSpam::KillMe() { Destroy(&object()); }

}  // namespace ravel::game
