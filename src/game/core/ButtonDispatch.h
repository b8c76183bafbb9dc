#pragma once
#include <string_view>

namespace ravel::game {

class ButtonTable;
class RewardTable;

// The game's button rows and reward payers, one of each for the whole game:
// every subsystem adds to them once, from the controller's registry, before
// the first press (Core::Awake). Core::ButtonDown, ButtonUp and ButtonClick
// press through the rows; Core::GiveReward pays through the payers.
ButtonTable& GameButtons();
RewardTable& GameRewards();

// Whether a press of a button with this type string does anything on pointer
// down, pointer up or click: every button the content builds must carry one.
bool IsKnownButtonType(std::string_view type);

}  // namespace ravel::game
