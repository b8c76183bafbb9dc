#pragma once

namespace ravel::game {

class ButtonTable;

// Core's own buttons: the developer menu's.
void AddCoreButtons(ButtonTable& table);

}  // namespace ravel::game
