#pragma once
#include "engine/core/Component.h"
#include "game/core/Level.h"

namespace ravel::game {

// Owns the street now built: builds it from the street template, hands it to
// its runner, and tears it down again. At most one street is built at a time.
class LevelManager : public Component {
    RAVEL_COMPONENT(LevelManager)
public:
    Ref<Level> currentLevel;    // root of the street now built; empty when none
    bool isFinalLevel = false;  // set false whenever a street is built; AutoNext builds nothing while true

    static void Reflect(TypeBuilder& t) { t.Reference("currentLevel", &LevelManager::currentLevel); }

    // Clears the street, builds "Level" + the record's currentLevel (always 6)
    // with no parent, and starts its runner (Core.levelRunner) with InitMe.
    void InitLevel(bool isBoss, bool isFirst);
    // Clears the runner's street, then destroys the street's root. Core.levelRunner
    // keeps pointing at the destroyed runner (reading empty) until the next InitLevel.
    void ClearLevel();
    // The "tap" button's pointer down: the street's runner hears the tap.
    void ButtonDown();
    // The "tap" button's pointer up and drags: nothing.
    void ButtonUp() {}
    // A drag on the field (DragControl), dy canvas units down since it began: nothing.
    void OnBeginDrag() {}
    void OnDrag(float /*dy*/) {}
    void OnEndDrag() {}
};

}  // namespace ravel::game
