#pragma once

namespace ravel::game {

class ButtonTable;

// The buttons of the services' screens: the advert and its notices, the
// store, rating, reminders, the survey and the settings.
void AddServiceButtons(ButtonTable& table);

}  // namespace ravel::game
