/*
 * Flies one icon in two legs and ends with a number. SendMe colours the icon, shows it and queues
 * both legs; the end of the second calls GiveNumber, which swaps the images for the number and
 * schedules FinishDestroy. _dest and _mod have to be set before SendMe runs.
 */
#include "game/effects/SpawnSender.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/Util.h"

namespace ravel::game {

void SpawnSender::Reflect(TypeBuilder& t) {
    t.Reference("bkgdImage", &SpawnSender::bkgdImage)
        .Reference("mainImage", &SpawnSender::mainImage)
        .Reference("numberSpawn", &SpawnSender::numberSpawn)
        .Method("SendMe", &SpawnSender::SendMe)
        .Method("FinishDestroy", &SpawnSender::FinishDestroy);
}

void SpawnSender::SendMe() {
    if (_mod == 0 || _mod == 1) {
        const Color c = _mod == 1 ? kBadColor : kGoodColor;
        if (mainImage) mainImage->color = c;
        if (numberSpawn) numberSpawn->color = c;
    }
    object().SetActive(true);
    // The number stays hidden during the flight; GiveNumber shows it on arrival.
    if (numberSpawn) numberSpawn->object().SetActive(false);
    const float p = Random::Range(-150.0f, 150.0f);
    const int q = Random::Range(-150, 150);
    const float r = Random::Range(-150.0f, 150.0f);
    const int s = Random::Range(-50, 50);
    const Vec3 at = transform().localPosition();
    // The burst takes 0.29 s and the dive starts at 0.3 s, so the two moves never pull at the
    // position together.
    Tweens::MoveLocal(object(), {at.x + p, at.y + static_cast<float>(q), 0}, 0.29f).SetEase(Ease::OutQuad);
    // Each icon lands up to 150 units sideways and 50 up or down from _dest, so a group spreads
    // out instead of stacking. It arrives 0.7 s after SendMe.
    Tweens::MoveLocal(object(), {_dest.x + r, _dest.y + static_cast<float>(s), 0}, 0.4f)
        .SetEase(Ease::InQuad)
        .SetDelay(0.3f)
        .SetOnComplete(*this, &SpawnSender::GiveNumber);
}

void SpawnSender::GiveNumber() {
    if (bkgdImage) bkgdImage->object().SetActive(false);
    if (mainImage) mainImage->object().SetActive(false);
    Util::Vibrate(HapticType::LightImpact);
    if (numberSpawn) {
        Object& number = numberSpawn->object();
        number.SetActive(true);
        Tweens::MoveLocalY(number, 50, 0.5f);
        Tweens::Scale(number, Vec3::Zero(), 0.2f).SetDelay(0.3f);
    }
    // The number's last tween ends 0.5 s from now.
    Invoke(&SpawnSender::FinishDestroy, 0.5f);
}

void SpawnSender::FinishDestroy() { Destroy(&object()); }

}  // namespace ravel::game
