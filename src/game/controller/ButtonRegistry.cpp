/*
 * Gathers the subsystems' button rows and reward payers into two tables. AddAllButtons fills the
 * tables it is given, while RegisterButtons applies it to the game's own ones behind a static
 * local, whose initializer runs a single time.
 */
#include "game/controller/ButtonRegistry.h"

#include "game/city/CityButtons.h"
#include "game/controller/CoreButtons.h"
#include "game/core/ButtonDispatch.h"
#include "game/level/LevelButtons.h"
#include "game/localization/LocalizationButtons.h"
#include "game/loot/LootButtons.h"
#include "game/outcomes/OutcomeButtons.h"
#include "game/safehouse/SafehouseButtons.h"
#include "game/services/ServiceButtons.h"

namespace ravel::game {

void AddAllButtons(ButtonTable& buttons, RewardTable& rewards) {
    AddLevelButtons(buttons);
    AddOutcomeButtons(buttons);
    AddCityButtons(buttons);
    AddLootButtons(buttons);
    AddSafehouseButtons(buttons);
    AddServiceButtons(buttons);
    AddLocalizationButtons(buttons);
    AddCoreButtons(buttons);

    // Five subsystems add payers; the service, localization and core calls above add button rows
    // only.
    AddLevelRewards(rewards);
    AddOutcomeRewards(rewards);
    AddCityRewards(rewards);
    AddLootRewards(rewards);
    AddSafehouseRewards(rewards);
}

void RegisterButtons() {
    // Rows are plain code, the same for every world: register them once.
    static const bool registered = [] {
        AddAllButtons(GameButtons(), GameRewards());
        return true;
    }();
    (void)registered;
}

}  // namespace ravel::game
