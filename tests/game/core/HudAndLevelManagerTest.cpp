/*
 * Drives the street manager and the on-screen display of a launched game through their public
 * calls, and checks the log, the objects alive and the values shown. The fixture launches the game
 * and then clears the log, so a trace holds just what the test itself caused. Destruction and
 * animations need frames to pass, so the tests step the game between an action and its result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Templates.h"
#include "game/controller/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/core/ShellFixture.h"
#include "game/level/LevelRunner.h"

namespace ravel::game::test {
namespace {

using Lines = std::vector<std::string>;

class HudAndLevelManagerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Launch();
        Log::Clear();
    }
    // Streets built and not yet destroyed, by their root's name.
    int StreetsAlive() const {
        int n = 0;
        // A root already marked for destruction may still be listed, so it is left out of the
        // count.
        for (const Object* root : engine->world().roots())
            if (root->name == "Level6" && !root->destroying()) ++n;
        return n;
    }
};

TEST_F(HudAndLevelManagerTest, OneStreetAtATimeItsRunnerClearedFirst) {
    LevelManager& manager = *core->levelManager;
    ASSERT_TRUE(manager.currentLevel);
    // Kept for comparing addresses only, as InitLevel destroys this street. The new one is built
    // before the old one's memory is released at the frame's end, so the two addresses must
    // differ.
    Level* first = manager.currentLevel.get();
    manager.InitLevel(false, false);
    // The order matters: the old street's runner is cleared before the new one starts.
    EXPECT_EQ(Trace(), (Lines{"== INIT LEVEL", "CLEAR LEVEL", "== LEVEL RUNNER INIT"}));
    Frames(1);  // destruction lands at the end of the frame
    EXPECT_EQ(StreetsAlive(), 1);
    EXPECT_NE(manager.currentLevel.get(), first);
    // The street and its runner are components of one object, so this shows that the core now
    // points at the new street's runner.
    EXPECT_EQ(&core->levelRunner->object(), &manager.currentLevel->object());
    EXPECT_FALSE(manager.isFinalLevel);

    manager.ClearLevel();
    Frames(1);
    EXPECT_EQ(StreetsAlive(), 0);
    EXPECT_FALSE(core->levelRunner);  // it keeps pointing at the destroyed runner, which reads empty
    Log::Clear();
    manager.ClearLevel();  // nothing built: only the marker line
    EXPECT_EQ(Trace(), (Lines{"CLEAR LEVEL"}));
    manager.ButtonDown();  // and a tap goes nowhere
    EXPECT_EQ(Trace(), (Lines{"CLEAR LEVEL"}));
}

TEST_F(HudAndLevelManagerTest, TheTapReachesTheStreetsRunner) {
    const int rounds = gv::bulletCount;
    core->levelManager->ButtonDown();
    EXPECT_EQ(Log::Count("GUN FIRED!"), 1);  // one shot
    EXPECT_EQ(gv::bulletCount, rounds - 1);
}

TEST_F(HudAndLevelManagerTest, MoneyShowsEveryDigitAndPulsesFromTheTop) {
    MoneyUI& money = *core->mainUI->money;
    const struct {
        int64_t gold;
        const char* shown;
    } cases[] = {{0, "$0"}, {1234567, "$1234567"}, {std::numeric_limits<int64_t>::max(), "$9223372036854775807"}};
    // The largest 64-bit amount has 19 digits; going through a floating-point number would lose
    // the last ones.
    for (const auto& c : cases) {
        pd::saveData().gold = c.gold;
        money.UpdateGold(false);
        EXPECT_EQ(money.moneyTxt->text, c.shown);
    }
    Object& container = *money.moneyContainer;
    // Passing true sets the scale to 1.2 at once, and it then shrinks back to 1. The pulse is
    // still under way after 0.15 s and over within 0.5 s.
    money.UpdateGold(true);
    EXPECT_FLOAT_EQ(container.transform().localScale().x, 1.2f);
    Seconds(0.15f);
    const float midway = container.transform().localScale().x;
    EXPECT_LT(midway, 1.2f);
    EXPECT_GT(midway, 1.0f);
    money.UpdateGold(true);  // a pulse during a pulse starts over from 1.2
    EXPECT_FLOAT_EQ(container.transform().localScale().x, 1.2f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(container.transform().localScale().x, 1.0f);
}

TEST_F(HudAndLevelManagerTest, TheBarFillsWithKills) {
    SimpleLevelBar& bar = *core->mainUI->levelBar;
    const struct {
        // The last two rows have a maximum of 0, where a plain division gives no usable number:
        // nothing of nothing reads as empty, and one of nothing as full.
        float current, maxBar, fill;
    } cases[] = {{0, 7, 0}, {3, 7, 3.0f / 7}, {7, 7, 1}, {0, 0, 0}, {1, 0, 1}};
    for (const auto& c : cases) {
        bar.current = c.current;
        bar.maxBar = c.maxBar;
        bar.SetBar();
        EXPECT_FLOAT_EQ(bar.fill->fillAmount, c.fill) << c.current << " of " << c.maxBar;
    }
}

TEST_F(HudAndLevelManagerTest, TheInstructionPopsIn) {
    MainUI& hud = *core->mainUI;
    hud.SetInstruction("SHOOT!");
    EXPECT_EQ(hud.titleTxt->text, "SHOOT!");
    // The text starts at three times its resting scale of 0.015 and has settled within 0.6 s.
    EXPECT_FLOAT_EQ(hud.titleTxt->transform().localScale().x, 0.045f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(hud.titleTxt->transform().localScale().x, 0.015f);
    // A direct call leaves another Pulse pending, so it repeats until KillPulse cancels it.
    hud.Pulse();
    EXPECT_TRUE(hud.IsInvoking(&MainUI::Pulse));
    hud.KillPulse();
    EXPECT_FALSE(hud.IsInvoking("Pulse"));
}

}  // namespace
}  // namespace ravel::game::test
