#pragma once

namespace ravel::game {

class ButtonTable;
class RewardTable;

// The one list of the subsystems' button rows and reward payers: each adds
// its own to these tables.
void AddAllButtons(ButtonTable& buttons, RewardTable& rewards);

// Fills the game's tables (GameButtons, GameRewards) with AddAllButtons, once
// per process; later calls do nothing. Core::Awake calls it.
void RegisterButtons();

}  // namespace ravel::game
