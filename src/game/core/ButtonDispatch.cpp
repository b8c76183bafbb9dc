#include "game/core/ButtonDispatch.h"

#include "game/core/ButtonTable.h"
#include "game/core/RewardTable.h"

namespace ravel::game {

ButtonTable& GameButtons() {
    static ButtonTable table;
    return table;
}

RewardTable& GameRewards() {
    static RewardTable table;
    return table;
}

bool IsKnownButtonType(std::string_view type) { return GameButtons().Knows(type); }

}  // namespace ravel::game
