/*
 * Shows progress as an image's fill amount, without dividing by a zero maximum.
 */
#include "game/core/SimpleLevelBar.h"

namespace ravel::game {

void SimpleLevelBar::SetBar() {
    if (!fill) return;
    fill->fillAmount = maxBar > 0 ? current / maxBar : (current > 0 ? 1.0f : 0.0f);
}

}  // namespace ravel::game
