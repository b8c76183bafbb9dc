/*
 * Fills the button and reward tables with the street's entries. The handlers written out here find
 * their target through the Core they are given when they run, so the tables hold no pointer to a
 * street that may since have ended.
 */
#include "game/level/LevelButtons.h"

#include "game/combat/Reloader.h"
#include "game/controller/ButtonRows.h"
#include "game/controller/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/level/LevelRunner.h"
#include "game/loot/Treasure.h"

namespace ravel::game {

using namespace rows;

void AddLevelButtons(ButtonTable& t) {
    // The aiming field: the street's runner hears the finger go down.
    t.AddDown("tap", {kSelection, nullptr, On<&Core::levelManager, &LevelManager::ButtonDown>});
    t.AddUp("tap", {kSelection, nullptr, On<&Core::levelManager, &LevelManager::ButtonUp>});

    t.AddClick("throwBomb", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                 // The runner is a component on the current level's object;
                                 // without a level or a runner the press is dropped.
                                 if (!c.levelManager || !c.levelManager->currentLevel) return;
                                 if (auto* runner = c.levelManager->currentLevel->object().GetComponent<LevelRunner>())
                                     runner->ThrowGrenade();
                             }});
    t.AddClick("tapReload", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                 if (c.mainUI && c.mainUI->reloader) c.mainUI->reloader->TapFill();
                             }});
    // Only names the reward; the opening itself is the "bossChest" entry added in AddLevelRewards,
    // so the two strings must match.
    t.AddClick("TreasureOpen", {kSelection, nullptr, [](Core& c, ButtonCore*) { ShowReward(c, "bossChest"); }});
    t.AddClick("TreasureNoThanks", {kSelection, nullptr, On<&Core::levelRunner, &LevelRunner::EndTreasureNo>});
}

void AddLevelRewards(RewardTable& r) {
    // The boss's chest opens: the street's own, while it is still offered.
    r.Add("bossChest", [](Core& c) {
        // Tested when the reward is given, not when it is registered.
        if (c.levelRunner && c.levelRunner->treasure) c.levelRunner->treasure->Open();
    });
}

}  // namespace ravel::game
