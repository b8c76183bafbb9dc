#pragma once

namespace ravel::game {

class ButtonTable;

// The language screen's buttons: open, close, one per language, and the
// developer's language cycle.
void AddLocalizationButtons(ButtonTable& table);

}  // namespace ravel::game
