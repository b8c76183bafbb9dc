/*
 * Switches the notice on and lets its card spring up, unless the touch aimer is active in the
 * hierarchy.
 */
#include "game/services/NoRewardAvailablePopup.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"

namespace ravel::game {

void NoRewardAvailablePopup::Open() {
    if (gv::core->touchDragger->object().activeInHierarchy()) return;
    object().SetActive(true);
    if (!content) return;
    // A tween still running from an earlier opening would keep changing the scale, so it ends
    // before the reset to zero.
    Tweens::Cancel(*content);
    content->transform().SetLocalScale(Vec3::Zero());
    Tweens::Scale(*content, Vec3::One(), 0.3f).SetEase(Ease::OutBack);
}

void NoRewardAvailablePopup::Close() { object().SetActive(false); }

bool NoRewardAvailablePopup::isOpen() const { return object().activeSelf(); }

}  // namespace ravel::game
