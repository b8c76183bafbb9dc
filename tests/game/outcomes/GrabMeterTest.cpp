#include "game/outcomes/GrabMeter.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/core/MainUI.h"
#include "game/core/ShellFixture.h"
#include "game/level/LevelRunner.h"

namespace ravel::game::test {
namespace {

class GrabMeterTest : public ShellTest {
protected:
    GrabMeter& Meter() { return *core->mainUI->grabMeter; }
    // Opens the meter, waits until it is armed and stops the marker at x.
    void ArmAt(float x) {
        Meter().Open();
        Seconds(0.3f);
        Tweens::Cancel(*Meter().arrows);
        Meter().arrows->transform().SetLocalPosition({x, 0, 0});
    }
    static int LogCount(const std::string& text) {
        int n = 0;
        for (const Log::Line& l : Log::Lines()) n += l.text.find(text) != std::string::npos;
        return n;
    }
};

// The marker sweeps from the left edge to the right one in a second and back.
TEST_F(GrabMeterTest, TheMarkerSweepsAndTheButtonArmsLate) {
    Launch();
    Meter().Open();
    EXPECT_FLOAT_EQ(Meter().arrows->transform().localPosition().x, -GrabMeter::kSweep);
    EXPECT_FALSE(Meter().grabBtn->activeSelf());
    EXPECT_FALSE(TapButton("grabMeter"));  // not armed: nothing to tap
    Seconds(0.5f);
    EXPECT_TRUE(Meter().grabBtn->activeSelf());
    EXPECT_EQ(core->levelRunner->rescueState, 2);
    EXPECT_NEAR(Meter().arrows->transform().localPosition().x, 0, 0.03f);
    EXPECT_TRUE(Meter().InWindow());
    Seconds(0.5f);
    EXPECT_NEAR(Meter().arrows->transform().localPosition().x, GrabMeter::kSweep, 0.03f);
    EXPECT_FALSE(Meter().InWindow());
}

// The window's edge is a miss; just inside it a grab. Each outcome is a tap of
// the button; the first grab ever logs its event, later ones never.
TEST_F(GrabMeterTest, AGrabInsideTheWindowSucceedsAndTheFirstIsLoggedOnce) {
    Launch();
    const struct {
        float x;
        bool success;
        const char* firstEvent;  // nullptr: not the first grab
    } grabs[] = {
        {0.073f, false, "FirstGrabFail"},
        {-0.0729f, true, nullptr},
        {-0.073f, false, nullptr},
        {0.0729f, true, nullptr},
    };
    for (const auto& g : grabs) {
        SCOPED_TRACE(g.x);
        Log::Clear();
        ArmAt(g.x);
        ASSERT_TRUE(TapButton("grabMeter"));
        EXPECT_FALSE(Meter().grabBtn->activeSelf());
        EXPECT_EQ(pd::saveData().firstCatch, 1);
        EXPECT_EQ(LogCount("FirstGrab"), g.firstEvent ? 1 : 0);
        if (g.firstEvent) EXPECT_EQ(LogCount(g.firstEvent), 1);
        // A miss closes the meter at once and the survivor falls; a grab waits a
        // second, then the survivor jumps in.
        EXPECT_EQ(Meter().object().activeSelf(), g.success);
        EXPECT_EQ(core->levelRunner->IsInvoking("DelayedEndCatch"), !g.success);
        Seconds(1.1f);
        EXPECT_FALSE(Meter().object().activeSelf());
        EXPECT_EQ(core->levelRunner->IsInvoking("OffHand"), g.success);
        core->levelRunner->CancelInvoke("DelayedEndCatch");
        core->levelRunner->CancelInvoke("OffHand");
    }
}

}  // namespace
}  // namespace ravel::game::test
