#include "game/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include "game/combat/TouchDragger.h"
#include "game/core/ShellFixture.h"
#include "game/level/LevelRunner.h"

namespace ravel::game::test {

namespace {

class AutoPlayerTest : public ShellTest {
protected:
    // Frames with the player acting before each, until done says so; false when n ran out.
    template <class Done>
    bool PlayUntil(AutoPlayer& player, int n, Done done) {
        for (int i = 0; i < n; ++i) {
            player.Step();
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

}  // namespace

// Through pointer events alone, the finger drags the crosshair onto a zombie
// as the camera draws it and holds there: the aim ray meets a hit box.
TEST_F(AutoPlayerTest, DragsTheCrosshairOntoAZombieAndHolds) {
    Launch();
    AutoPlayer player(*engine, 1, [this](const std::string& l) { lines.push_back(l); });
    TouchDragger& dragger = *core->touchDragger;
    ASSERT_TRUE(PlayUntil(player, 300, [&] { return dragger.IsHitting(); })) << player.OpenScreen();
    EXPECT_TRUE(engine->events().pressed());
    EXPECT_TRUE(LevelRunner::Current()->isFiring);
}

}  // namespace ravel::game::test
