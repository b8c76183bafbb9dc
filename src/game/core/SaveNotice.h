#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The small notice at the top of the screen that says the game could not save
// the player's progress (a full disk, a save file it may not write over). It
// shows once when saving begins to fail, for a few seconds, and again only
// after a save has worked and a later one failed (DataManager::saveTroubles).
class SaveNotice : public Component {
    RAVEL_COMPONENT(SaveNotice)
public:
    Ref<Object> panel;    // Editor. Hidden but while the notice shows
    Ref<Text> label;      // Editor. The text of "saveFailed"
    float seconds = 5;    // how long it shows, in real seconds (it stays through an advert)
    int shownSpells = 0;  // the spells of failing saves shown so far
    float secondsLeft = 0;

    static void Reflect(TypeBuilder& t) {
        t.Reference("panel", &SaveNotice::panel).Required().Reference("label", &SaveNotice::label).Required();
    }

    void Update() override;
    bool showing() const { return panel && panel->activeSelf(); }
};

}  // namespace ravel::game
