/*
 * Binds the HUD's parts by name and animates its title; only the money display and level bar are
 * required, so the title is checked before use.
 */
#include "game/core/MainUI.h"

#include "engine/tween/Tweens.h"
#include "game/core/ScalePulse.h"

namespace ravel::game {

namespace {

constexpr ScalePulse kPulse{.every = 1.5f};

}  // namespace

void MainUI::Reflect(TypeBuilder& t) {
    t.Reference("money", &MainUI::money)
        .Required()
        .Reference("levelBar", &MainUI::levelBar)
        .Required()
        .Reference("titleTxt", &MainUI::titleTxt)
        .Reference("bullets", &MainUI::bullets)
        .Reference("reloader", &MainUI::reloader)
        .Reference("grabMeter", &MainUI::grabMeter)
        .Reference("treasure", &MainUI::treasure)
        .Reference("bossMeter", &MainUI::bossMeter)
        .Method("Pulse", &MainUI::Pulse);
}

void MainUI::SetInstruction(const std::string& text) {
    if (!titleTxt) return;
    titleTxt->text = text;
    Object& title = titleTxt->object();
    // The title first jumps to three times its resting size (0.045 / 0.015 = 3), so a new
    // instruction pops even when the last one has already shrunk to 0.015.
    title.transform().SetLocalScale({0.045f, 0.045f, 0.045f});
    Tweens::Scale(title, {0.015f, 0.015f, 0.015f}, 0.5f).SetEase(Ease::OutQuad);
}

// Nothing on the HUD beats: the pulse keeps only its time.
void MainUI::Pulse() { kPulse.Beat(*this, &MainUI::Pulse, nullptr); }

void MainUI::KillPulse() { kPulse.Kill(*this, &MainUI::Pulse, nullptr); }

}  // namespace ravel::game
