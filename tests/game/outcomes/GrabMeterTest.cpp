#include "game/outcomes/GrabMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/platform/HeadlessDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawItem.h"
#include "game/core/MainUI.h"
#include "game/core/ShellFixture.h"
#include "game/effects/EndSpeech.h"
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

// The player has been pressing all over the street: once the meter is armed a
// press anywhere on it is the grab, not only one on the meter's card. The
// survivor's plea, shown with it, leaves the prompt and the track in sight.
TEST_F(GrabMeterTest, APressAnywhereOnTheStreetGrabsAndThePleaLeavesTheMeterInSight) {
    Launch();
    const Vec2 presses[] = {{621, 1344}, {120, 400}, {1120, 400}, {120, 2300}, {1120, 2300}};
    for (const Vec2 at : presses) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        ArmAt(0);
        HeadlessDriver(*engine).Tap(at);
        Frames(2);
        EXPECT_FALSE(Meter().grabBtn->activeSelf());
        EXPECT_TRUE(Meter().IsInvoking("FinishGrabSuccess"));
        Meter().Close();
        EXPECT_FALSE(Meter().grabBtn->activeInHierarchy());  // nothing left over the street
    }

    gv::runnerLoadPath = "RunningMan";
    core->endSpeech->Open();
    ArmAt(0);
    Seconds(0.5f);
    // Screen rectangles of what is drawn under each of these objects.
    const auto boundsOf = [&](const Object& root) {
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (Canvas* canvas : Canvas::Prepare(engine->world()))
            for (const UIDrawItem& item : canvas->DrawList())
                for (const Object* o = &item.graphic->object(); o; o = o->parent())
                    if (o == &root) {
                        for (const Vec3& c : item.corners) {
                            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
                            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
                        }
                        break;
                    }
        return std::pair{lo, hi};
    };
    const auto [pleaLo, pleaHi] = boundsOf(*core->endSpeech->speechBub);
    const auto [meterLo, meterHi] = boundsOf(Meter().object());
    ASSERT_LT(pleaLo.y, pleaHi.y);
    ASSERT_LT(meterLo.y, meterHi.y);
    EXPECT_TRUE(pleaLo.y > meterHi.y || pleaHi.y < meterLo.y)
        << "plea " << pleaLo.y << ".." << pleaHi.y << ", meter " << meterLo.y << ".." << meterHi.y;
}

}  // namespace
}  // namespace ravel::game::test
