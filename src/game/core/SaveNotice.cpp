/*
 * Polls the count of failing spells each frame, opens the panel when it rises, and counts down to
 * hide it.
 */
#include "game/core/SaveNotice.h"

#include "engine/core/Time.h"
#include "game/core/ControllerLink.h"
#include "game/core/DataManager.h"

namespace ravel::game {

void SaveNotice::Update() {
    if (DataManager::saveTroubles < shownSpells) shownSpells = 0;  // a new run's count
    if (DataManager::saveTroubles > shownSpells) {
        shownSpells = DataManager::saveTroubles;
        secondsLeft = seconds;
        if (label) ControllerLink::LocalizeText(label.get(), "saveFailed");
        if (panel) panel->SetActive(true);
        // The opening frame takes nothing off the countdown, so a long frame cannot cut the notice
        // short.
        return;
    }
    if (secondsLeft <= 0) return;
    secondsLeft -= Time::unscaledDeltaTime;
    if (secondsLeft <= 0 && panel) panel->SetActive(false);
}

}  // namespace ravel::game
