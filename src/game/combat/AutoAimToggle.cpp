/*
 * Flips the saved auto-aim setting and animates the switch to match; the drawing reads the setting
 * back from the save data, so the flip must come first.
 */
#include "game/combat/AutoAimToggle.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/pd.h"

namespace ravel::game {

namespace {

constexpr Color kOffColor{0xB5 / 255.0f, 0xB5 / 255.0f, 0xB5 / 255.0f, 1};
constexpr Color kOnColor{0x53 / 255.0f, 1, 0, 1};
constexpr float kToggleSeconds = 0.2f;

}  // namespace

void AutoAimToggle::Reflect(TypeBuilder& t) {
    t.Reference("toggleDot", &AutoAimToggle::toggleDot).Reference("toggleFill", &AutoAimToggle::toggleFill);
}

void AutoAimToggle::ToggleAim() {
    int32_t& autoAim = pd::saveData().autoAim;
    // Any value other than 1 counts as off and becomes 1.
    autoAim = autoAim == 1 ? 0 : 1;
    SetToggle(kToggleSeconds);
}

void AutoAimToggle::SetToggle(float spd) {
    if (!toggleDot || !toggleFill) return;
    Tweens::Cancel(toggleDot->object());
    Tweens::Cancel(toggleFill->object());
    const bool on = pd::saveData().autoAim == 1;
    // Fill and colour start from the opposite state, so they play in full even if the setting has
    // not changed; the knob slides from wherever it is. Switching on runs the fill 0 to 1.
    toggleFill->fillAmount = on ? 0 : 1;
    Tweens::Fill(*toggleFill, on ? 1 : 0, spd).SetEase(Ease::InOutQuad);
    toggleDot->color = on ? kOffColor : kOnColor;
    Tweens::Colour(*toggleDot, on ? kOnColor : kOffColor, spd).SetEase(Ease::InOutQuad);
    Tweens::MoveLocalX(toggleDot->object(), on ? kKnobX : -kKnobX, spd).SetEase(Ease::InOutQuad);
}

}  // namespace ravel::game
