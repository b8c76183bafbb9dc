/*
 * Blinks the screen through black with two tweens on one image, the second delayed until the first
 * has ended, while a timed call switches the whole object off.
 */
#include "game/effects/BlackFader.h"

#include "engine/tween/Tweens.h"
#include "game/core/Util.h"

namespace ravel::game {

void BlackFader::Reflect(TypeBuilder& t) {
    t.Reference("black", &BlackFader::black).Required().Method("CloseBlack", &BlackFader::CloseBlack);
}

void BlackFader::FadeBlack() {
    object().SetActive(true);
    if (Image* image = black.get()) {
        // A fade can start while the last one still runs; its leftover tweens would go on writing
        // their own alpha over the new ones.
        Tweens::Cancel(image->object());
        Ref<Image> target = image;
        auto paint = [target](float alpha) {
            if (target) target->color = Util::GetColor("000000", alpha);
        };
        paint(0);
        Tweens::Value(image->object(), 0, 1, 0.2f, paint);
        Tweens::Value(image->object(), 1, 0, 0.2f, paint).SetDelay(0.2f);
    }
    CancelInvoke(&BlackFader::CloseBlack);
    Invoke(&BlackFader::CloseBlack, 0.4f);
}

void BlackFader::CloseBlack() { object().SetActive(false); }

}  // namespace ravel::game
