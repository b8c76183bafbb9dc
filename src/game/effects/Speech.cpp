/*
 * Fills and scales a speech bubble, starting from nothing on each show, even if it was already
 * open.
 */
#include "game/effects/Speech.h"

#include "engine/tween/Tweens.h"
#include "game/core/Util.h"

namespace ravel::game {

void Speech::ShowBubble(const std::string& str, int icon) {
    if (bubTxt) bubTxt->text = str;
    if (container) {
        container->transform().SetLocalScale(Vec3::Zero());
        Tweens::Scale(*container, Util::vect(1), 0.3f).SetEase(Ease::OutBack);
    }
    // An icon of -1 matches no index and switches them all off. Empty entries are skipped but
    // still count as a place in the list.
    for (size_t i = 0; i < speechIcons.size(); ++i)
        if (speechIcons[i]) speechIcons[i]->SetActive(static_cast<int>(i) == icon);
}

void Speech::CloseBubble(float spd) {
    if (container) Tweens::Scale(*container, Vec3::Zero(), spd).SetEase(Ease::InBack);
}

}  // namespace ravel::game
