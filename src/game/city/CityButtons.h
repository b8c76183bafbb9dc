#pragma once

namespace ravel::game {

class ButtonTable;
class RewardTable;

// The city screen's buttons (play, the drive, auto-aim, its three menu
// buttons) and the vehicles menu's, and the advert vehicle's reward.
void AddCityButtons(ButtonTable& table);
void AddCityRewards(RewardTable& rewards);

}  // namespace ravel::game
