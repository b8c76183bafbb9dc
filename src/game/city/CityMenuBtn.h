#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ScalePulse.h"

namespace ravel::game {

// One menu button of the city screen: its lock overlay (a child of the
// button, so a press on a locked button still reaches the button, which
// refuses it), its new-item badge and, on the safe house's, the badge that
// tells of cash waiting in the box, which beats while it shows.
class CityMenuBtn : public Component {
    RAVEL_COMPONENT(CityMenuBtn)
public:
    // The earnings badge swells by an eighth and back, twice, every 1.5 s.
    static constexpr ScalePulse kPulse{.from = 1, .to = 1.12f, .seconds = 0.1f, .loops = 2, .every = 1.5f};

    Ref<Object> locked;    // the lock overlay: the button is locked while it is active
    Ref<Object> newObj;    // the new-item badge
    Ref<Object> earnings;  // the cash-to-collect badge; empty on the buttons without one

    static void Reflect(TypeBuilder& t);

    bool IsLocked() const { return locked && locked->activeSelf(); }
    void ToggleLocked(bool isLocked);
    void ShowNew(bool on);
    void ShowEarnings(bool on);
    void Pulse();
    void KillPulse();
};

}  // namespace ravel::game
