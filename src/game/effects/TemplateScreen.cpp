/*
 * Ties a repeating pulse to a screen's visibility; Pulse hands itself to the beat as the method to
 * run again.
 */
#include "game/effects/TemplateScreen.h"

#include "game/core/ScalePulse.h"

namespace ravel::game {

namespace {

constexpr ScalePulse kPulse{.from = 1, .to = 1.1f, .seconds = 0.1f, .loops = 2, .every = 1.5f};

}  // namespace

void TemplateScreen::Open() {
    object().SetActive(true);
    Pulse();
}

void TemplateScreen::Close() {
    // The pulse is ended first, while the object is still active.
    KillPulse();
    object().SetActive(false);
}

void TemplateScreen::Pulse() { kPulse.Beat(*this, &TemplateScreen::Pulse, pulser.get()); }

void TemplateScreen::KillPulse() { kPulse.Kill(*this, &TemplateScreen::Pulse, pulser.get()); }

}  // namespace ravel::game
