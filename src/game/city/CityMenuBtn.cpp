/*
 * Shows and hides a menu button's three optional overlays, each skipped when the button has none,
 * and beats its earnings badge.
 */
#include "game/city/CityMenuBtn.h"

namespace ravel::game {

void CityMenuBtn::Reflect(TypeBuilder& t) {
    t.Reference("locked", &CityMenuBtn::locked)
        .Reference("newObj", &CityMenuBtn::newObj)
        .Reference("earnings", &CityMenuBtn::earnings);
    t.Method("Pulse", &CityMenuBtn::Pulse);
}

void CityMenuBtn::ToggleLocked(bool isLocked) {
    if (locked) locked->SetActive(isLocked);
}

void CityMenuBtn::ShowNew(bool on) {
    if (newObj) newObj->SetActive(on);
}

void CityMenuBtn::ShowEarnings(bool on) {
    if (earnings) earnings->SetActive(on);
}

void CityMenuBtn::Pulse() { kPulse.Beat(*this, &CityMenuBtn::Pulse, earnings.get()); }

// Kill gets the same method and target that Pulse gave Beat, so it stops exactly that beat.
void CityMenuBtn::KillPulse() { kPulse.Kill(*this, &CityMenuBtn::Pulse, earnings.get()); }

}  // namespace ravel::game
