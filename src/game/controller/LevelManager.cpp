/*
 * Replaces the built street: the old one is torn down, a copy of the template for the record's
 * level becomes current, and its runner is published and started.
 */
#include "game/controller/LevelManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"

namespace ravel::game {

void LevelManager::InitLevel(bool isBoss, bool isFirst) {
    Log::Info("== INIT LEVEL");
    ClearLevel();
    Object* street = Templates::Instantiate("Level" + std::to_string(pd::saveData().currentLevel));
    // ClearLevel has already run, so a failed copy leaves currentLevel empty.
    if (!street) return;  // an unknown template is logged by the copier
    currentLevel = street->GetComponent<Level>();
    isFinalLevel = false;
    LevelRunner* runner = street->GetComponent<LevelRunner>();
    // Published before InitMe, so code it reaches through gv::core finds the new runner.
    if (gv::core) gv::core->levelRunner = runner;
    if (runner) runner->InitMe(isBoss, isFirst);
}

void LevelManager::ClearLevel() {
    Log::Info("CLEAR LEVEL");
    if (!currentLevel) return;
    if (gv::core && gv::core->levelRunner) gv::core->levelRunner->ClearLevel();
    Destroy(&currentLevel->object());
    currentLevel = nullptr;
}

void LevelManager::ButtonDown() {
    if (!currentLevel || pd::saveData().currentLevel != 6) return;
    if (LevelRunner* runner = currentLevel->object().GetComponent<LevelRunner>()) runner->WasTapped();
}

}  // namespace ravel::game
