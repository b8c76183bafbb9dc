/*
 * Keeps three maps from type string to row, one per press event, filled by the adders and read by
 * the press methods. The adders share one insertion routine and the press methods one dispatch
 * routine, so the events differ in their map, their log text and the click sound.
 */
#include "game/core/ButtonTable.h"

#include "engine/core/Log.h"
#include "game/core/Util.h"
#include "game/core/gv.h"

namespace ravel::game {

void ButtonTable::Add(Rows& rows, const char* event, std::string_view type, Press press) {
    // The key is a copy, so the caller's view need only last for the call; on a duplicate, emplace
    // leaves the first row in place.
    if (!rows.emplace(std::string(type), std::move(press)).second)
        Log::Error(std::string("button type \"") + std::string(type) + "\" has a second " + event + " row");
}

void ButtonTable::AddDown(std::string_view type, Press press) { Add(down_, "down", type, std::move(press)); }
void ButtonTable::AddUp(std::string_view type, Press press) { Add(up_, "up", type, std::move(press)); }
void ButtonTable::AddClick(std::string_view type, Press press) { Add(click_, "click", type, std::move(press)); }

void ButtonTable::Dispatch(const Rows& rows, const std::string& type, Core& core, ButtonCore* button, bool clicked) {
    const auto row = rows.find(type);
    if (row == rows.end()) return;
    const Press& press = row->second;
    if (press.condition && !press.condition(core, button)) return;
    if (press.selectionHaptic) Util::Vibrate(HapticType::Selection);
    // clickSound defaults to true on down and up rows too, so clicked is what keeps those silent.
    if (clicked && press.clickSound) gv::PlaySFX(Sfx::Button, 1);
    // Unlike the condition, the action is not tested: an empty std::function would throw here.
    press.action(core, button);
}

void ButtonTable::Down(const std::string& type, Core& core, ButtonCore* button) const {
    // Logged before the lookup, so a type without a row still shows in the log.
    Log::Info("Button Down: " + type);
    Dispatch(down_, type, core, button, false);
}

void ButtonTable::Up(const std::string& type, Core& core, ButtonCore* button) const {
    Log::Info("Button Up: " + type);
    Dispatch(up_, type, core, button, false);
}

void ButtonTable::Click(const std::string& type, Core& core, ButtonCore* button) const {
    Log::Info("Button Clicked: " + type);
    Dispatch(click_, type, core, button, true);
}

bool ButtonTable::Knows(std::string_view type) const {
    // The maps' default hash takes only std::string, hence the copy.
    const std::string key(type);
    return down_.contains(key) || up_.contains(key) || click_.contains(key);
}

}  // namespace ravel::game
