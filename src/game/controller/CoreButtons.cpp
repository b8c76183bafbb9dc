/*
 * Adds three click rows to the table it is given: two open and close the developer menu, and one
 * runs the entry that was pressed.
 */
#include "game/controller/CoreButtons.h"

#include "game/controller/ButtonRows.h"
#include "game/core/DebugBtn.h"
#include "game/core/DebugMenu.h"

namespace ravel::game {

using namespace rows;

void AddCoreButtons(ButtonTable& t) {
    t.AddClick("invisDebug", {kNoHaptic, nullptr, On<&Core::debugMenu, &DebugMenu::Open>});
    t.AddClick("closeDebug", {kNoHaptic, nullptr, On<&Core::debugMenu, &DebugMenu::Close>});
    t.AddClick("debugBtn", {kSelection, nullptr, [](Core& c, ButtonCore* b) {
                                // The entry's myID picks what to run, so both the DebugBtn and the
                                // menu must be present.
                                if (const DebugBtn* entry = OnButton<DebugBtn>(b); entry && c.debugMenu)
                                    c.debugMenu->RunEntry(entry->myID);
                            }});
}

}  // namespace ravel::game
