// What each button does: Core looks a pressed button's type string up in the
// table of its event (down, up, click) and runs the row. A row may play the
// Selection haptic first and may have a condition; a failed condition means the
// press does nothing at all, haptic included. Type strings compare exactly; one
// that is in no table does nothing. Rows join the tables as the screens that own
// them are built.

#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/city/CityUI.h"
#include "game/core/ButtonCore.h"
#include "game/core/Core.h"
#include "game/core/LevelManager.h"
#include "game/core/Util.h"

namespace ravel::game {

namespace {

struct Press {
    bool selectionHaptic;
    bool (*condition)(Core&, ButtonCore*);  // null: always
    void (*action)(Core&, ButtonCore*);
};
using Table = std::unordered_map<std::string_view, Press>;

const Table& DownTable() {
    static const Table table = {
        {"tap",
         {true, nullptr,
          [](Core& c, ButtonCore*) {
              if (c.levelManager) c.levelManager->ButtonDown();
          }}},
    };
    return table;
}

const Table& UpTable() {
    static const Table table = {
        {"tap",
         {true, nullptr,
          [](Core& c, ButtonCore*) {
              if (c.levelManager) c.levelManager->ButtonUp();
          }}},
    };
    return table;
}

const Table& ClickTable() {
    static const Table table = {
        // City screen and menus
        {"play", {true, nullptr, [](Core& c, ButtonCore*) { c.PlayNextLevel(); }}},
        {"tapToPlay",
         {true, nullptr,
          [](Core& c, ButtonCore*) {
              if (c.cityUI) c.cityUI->PlaySelected();
          }}},
    };
    return table;
}

void Dispatch(const Table& table, const std::string& type, Core& core, ButtonCore* button) {
    const auto row = table.find(type);
    if (row == table.end()) return;
    const Press& press = row->second;
    if (press.condition && !press.condition(core, button)) return;
    if (press.selectionHaptic) Util::Vibrate(HapticType::Selection);
    press.action(core, button);
}

}  // namespace

void Core::ButtonDown(const std::string& type, ButtonCore* button) {
    Log::Info("Button Down: " + type);
    Dispatch(DownTable(), type, *this, button);
}

void Core::ButtonUp(const std::string& type, ButtonCore* button) {
    Log::Info("Button Up: " + type);
    Dispatch(UpTable(), type, *this, button);
}

void Core::ButtonClick(const std::string& type, ButtonCore* button) {
    Log::Info("Button Clicked: " + type);
    Dispatch(ClickTable(), type, *this, button);
}

}  // namespace ravel::game
