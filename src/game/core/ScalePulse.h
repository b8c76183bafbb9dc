#pragma once
#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ravel::game {

// A screen's pulse, the beat that draws the eye to one of its parts, as each
// screen's Pulse and KillPulse run it with its own numbers. A beat cancels the
// part's tweens, sets its scale to `from` and swells it to `to` and back
// `loops` times, `seconds` each way; `every` game seconds later the screen's
// Pulse beats again, until its KillPulse leaves the part at `rest`.
//
//     constexpr ScalePulse kPulse{.from = 1, .to = 1.1f, .seconds = 0.1f, .loops = 2, .every = 1.5f};
//     void Retry::Pulse() { kPulse.Beat(*this, &Retry::Pulse, skipBtn.get()); }
//     void Retry::KillPulse() { kPulse.Kill(*this, &Retry::Pulse, skipBtn.get()); }
struct ScalePulse {
    float from = 1;        // the scale a beat starts from and ends on
    float to = 1.1f;       // the scale it swells to
    float seconds = 0.1f;  // each way, game seconds
    int loops = 2;         // swells a beat; 0 without end
    float every = 1.5f;    // game seconds to the next beat; 0 none (a beat without end)
    float rest = from;     // the scale KillPulse leaves

    // The screen's Pulse: its pending beat cancelled, a beat on part (none
    // without one; the next still comes) and the next beat, the screen's
    // pulse again, in `every` seconds.
    template <std::derived_from<Component> C>
    void Beat(Component& screen, void (C::*pulse)(), Object* part) const {
        screen.CancelInvoke(pulse);
        if (part) Swell(*part);
        if (every > 0) screen.Invoke(pulse, every);
    }
    // The screen's KillPulse: no next beat, and part still at `rest`.
    template <std::derived_from<Component> C>
    void Kill(Component& screen, void (C::*pulse)(), Object* part) const {
        screen.CancelInvoke(pulse);
        if (part) Still(*part);
    }

    // One beat on part, with no next one.
    void Swell(Object& part) const;
    // part's tweens cancelled and its scale `rest`.
    void Still(Object& part) const;
};

}  // namespace ravel::game
