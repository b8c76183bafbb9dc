/*
 * Wires the HUD's references by name, animates the title when its text changes, and runs a
 * repeating timer that KillPulse stops.
 */
#include "game/core/MainUI.h"

#include "engine/tween/Tweens.h"

namespace ravel::game {

void MainUI::Reflect(TypeBuilder& t) {
    t.Reference("money", &MainUI::money)
        .Required()
        .Reference("levelBar", &MainUI::levelBar)
        .Required()
        .Reference("titleTxt", &MainUI::titleTxt)
        .Reference("bullets", &MainUI::bullets)
        .Reference("reloader", &MainUI::reloader)
        .Reference("grabMeter", &MainUI::grabMeter)
        .Method("Pulse", &MainUI::Pulse);
}

void MainUI::SetInstruction(const std::string& text) {
    if (!titleTxt) return;
    titleTxt->text = text;
    Object& title = titleTxt->object();
    // Starts at three times the final 0.015, so each new text shrinks into place.
    title.transform().SetLocalScale({0.045f, 0.045f, 0.045f});
    Tweens::Scale(title, {0.015f, 0.015f, 0.015f}, 0.5f).SetEase(Ease::OutQuad);
}

void MainUI::Pulse() {
    // Cancelling first keeps one pending call, however often Pulse is called.
    CancelInvoke(&MainUI::Pulse);
    Invoke(&MainUI::Pulse, 1.5f);
}

void MainUI::KillPulse() { CancelInvoke(&MainUI::Pulse); }

}  // namespace ravel::game
