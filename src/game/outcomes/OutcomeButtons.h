#pragma once

namespace ravel::game {

class ButtonTable;
class RewardTable;

// The buttons of a street's end (the grab, retry, street complete, next, the
// question, home) and the rewards of the second chance, the skip and the
// advert survivor.
void AddOutcomeButtons(ButtonTable& table);
void AddOutcomeRewards(RewardTable& rewards);

}  // namespace ravel::game
