#pragma once

namespace ravel::game {

class ButtonTable;
class RewardTable;

// The buttons of the guns menu, the gun shop, the storage, the gift, the
// offer and the elite notice, and the rewards of their advert choices.
void AddLootButtons(ButtonTable& table);
void AddLootRewards(RewardTable& rewards);

}  // namespace ravel::game
