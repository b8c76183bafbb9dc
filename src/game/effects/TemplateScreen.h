#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// A screen that only pulses its one part while open.
class TemplateScreen : public Component {
    RAVEL_COMPONENT(TemplateScreen)
public:
    Ref<Object> pulser;  // Editor

    static void Reflect(TypeBuilder& t) {
        t.Reference("pulser", &TemplateScreen::pulser).Method("Pulse", &TemplateScreen::Pulse);
    }

    void Open();
    void Close();
    // 1, then a ping-pong to 1.1 over 0.1 s twice; again after 1.5 s.
    void Pulse();
    void KillPulse();
};

}  // namespace ravel::game
