#pragma once

namespace ravel::game {

class ButtonTable;
class RewardTable;

// The safe house's buttons (the job pick, the live screen, its upgrades and
// cash box, the full-house notice) and the rewards of its advert choices.
void AddSafehouseButtons(ButtonTable& table);
void AddSafehouseRewards(RewardTable& rewards);

}  // namespace ravel::game
