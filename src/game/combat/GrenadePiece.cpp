/*
 * Ends a piece of debris: FadeOut starts a shrinking tween and a timer of equal length, so
 * DestroyMe comes when the piece has shrunk to nothing.
 */
#include "game/combat/GrenadePiece.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace ravel::game {

void GrenadePiece::Reflect(TypeBuilder& t) {
    t.Method("FadeOut", &GrenadePiece::FadeOut).Method("DestroyMe", &GrenadePiece::DestroyMe);
}

void GrenadePiece::FadeOut() {
    Tweens::Scale(object(), Vec3::Zero(), kFadeSeconds).SetEase(Ease::InOutQuad);
    Invoke(&GrenadePiece::DestroyMe, kFadeSeconds);
}

void GrenadePiece::DestroyMe() { Destroy(&object()); }

}  // namespace ravel::game
