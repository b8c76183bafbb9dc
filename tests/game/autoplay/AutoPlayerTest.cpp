#include "game/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include "engine/sdk/AdNetwork.h"
#include "game/combat/TouchDragger.h"
#include "game/core/ShellFixture.h"
#include "game/level/LevelRunner.h"
#include "game/services/AdOverlay.h"
#include "game/services/Ads.h"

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

// A rewarded advert in the middle of a street: the player stops firing, waits
// for the advert to earn its reward, closes it with its button and the
// reward is paid.
TEST_F(AutoPlayerTest, ClosesAnAdvertWithItsButton) {
    Launch();
    AdNetwork::Configure({1, 0, 1});
    AutoPlayer player(*engine, 1, [this](const std::string& l) { lines.push_back(l); });
    Seconds(1);
    core->adsRef->ShowReward("skip");
    ASSERT_TRUE(AdOverlay::IsAdvertUp());
    ASSERT_TRUE(PlayUntil(player, 60 * 3, [&] { return !AdOverlay::IsAdvertUp(); })) << player.OpenScreen();
    EXPECT_TRUE(AdNetwork::showing().format == AdNetwork::Format::None);
    Frames(2);
    EXPECT_EQ(Log::Count("STREET SKIPPED"), 1);
}

// A game that cannot go on (here the street's touch area is gone, so the
// finger has nothing to press and no button moves the game on) is reported as
// stuck once nothing has changed for the stuck time, naming what is open.
TEST_F(AutoPlayerTest, AGameThatCannotGoOnIsReportedStuck) {
    Launch();
    AutoPlayer player(
        *engine, 1, [this](const std::string& l) { lines.push_back(l); }, 5);
    core->touchDragger->object().SetActive(false);
    ASSERT_TRUE(PlayUntil(player, 60 * 6, [&] { return player.stuck(); }));
    EXPECT_FALSE(player.done());
    EXPECT_NE(player.StuckLine().find("nothing progressed for 5 s of game time"), std::string::npos);
    EXPECT_NE(player.StuckLine().find("street 0 (rescueState 0"), std::string::npos) << player.StuckLine();
    EXPECT_EQ(player.Summary().rfind("autoplay: streets 0, level 0, gold ", 0), 0u) << player.Summary();
}

}  // namespace ravel::game::test
