// The one list of every subsystem's button rows and reward payers.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/controller/ButtonRegistry.h"
#include "game/core/ButtonTable.h"
#include "game/core/RewardTable.h"

namespace ravel::game::test {
namespace {

// A type string two subsystems both claim would leave the second one's row or
// payer out: the list adds every type once, and a second claim is refused
// with an error naming the type.
TEST(ButtonRegistry, NoTwoSubsystemsClaimOneType) {
    ButtonTable buttons;
    RewardTable rewards;
    Log::Clear();
    AddAllButtons(buttons, rewards);
    for (const Log::Line& line : Log::Lines()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
    EXPECT_TRUE(buttons.Knows("closeSettings"));
    EXPECT_TRUE(rewards.Knows("pickJob"));

    buttons.AddClick("closeSettings", {ButtonTable::kSelection, nullptr, [](Core&, ButtonCore*) {}});
    rewards.Add("pickJob", [](Core&) {});
    EXPECT_EQ(Log::Count("button type \"closeSettings\" has a second click row"), 1);
    EXPECT_EQ(Log::Count("reward type \"pickJob\" has a second payer"), 1);
}

}  // namespace
}  // namespace ravel::game::test
