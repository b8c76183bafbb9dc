#pragma once

namespace ravel::game {

class ButtonTable;
class RewardTable;

// The street's own buttons (the aiming field's tap, the grenade, the reload,
// the boss's treasure) and the treasure's reward.
void AddLevelButtons(ButtonTable& table);
void AddLevelRewards(RewardTable& rewards);

}  // namespace ravel::game
