#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/core/ScalePulse.h"

namespace ravel::game::test {
namespace {

// A screen whose Pulse and KillPulse are the helper's, as the game's screens are.
class Beacon : public Component {
    RAVEL_COMPONENT(Beacon)
public:
    ScalePulse recipe;
    Ref<Object> part;
    int beats = 0;  // times Pulse ran
    static void Reflect(TypeBuilder& t) { t.Method("Pulse", &Beacon::Pulse); }
    void Pulse() {
        ++beats;
        recipe.Beat(*this, &Beacon::Pulse, part.get());
    }
    void KillPulse() { recipe.Kill(*this, &Beacon::Pulse, part.get()); }
};

// Frames of 1/8 s and a swell of 1/4 s each way, so every sample is exact: a
// beat reads from, halfway, to, halfway, from ... one value a frame.
class ScalePulseTest : public testing::Test {
protected:
    Engine engine;
    Beacon* screen = Object::Create("screen")->AddComponent<Beacon>();
    Object* part = Object::Create("part");

    void SetUp() override {
        screen->part = part;
        screen->recipe = {.from = 0.5f, .to = 1.5f, .seconds = 0.25f, .loops = 2, .every = 1.5f, .rest = 0.25f};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(0.125f);
    }
    float Scale() const { return part->transform().localScale().x; }
};

TEST_F(ScalePulseTest, ABeatSwellsTwiceThenTheNextComesEverySeconds) {
    struct Sample {
        int frame;  // 1/8 s each since the first Pulse
        float scale;
        int beats;
    };
    const Sample samples[] = {
        {0, 0.5f, 1},  {1, 1.0f, 1},  {2, 1.5f, 1},  {4, 0.5f, 1},
        {6, 1.5f, 1},  {8, 0.5f, 1},  {11, 0.5f, 1},                 // still until the next beat
        {12, 0.5f, 2}, {13, 1.0f, 2}, {14, 1.5f, 2}, {24, 0.5f, 3},  // 1.5 s apart
    };
    screen->Pulse();
    int at = 0;
    for (const Sample& s : samples) {
        Frames(s.frame - at);
        at = s.frame;
        SCOPED_TRACE(testing::Message() << "frame " << s.frame);
        EXPECT_FLOAT_EQ(Scale(), s.scale);
        EXPECT_EQ(screen->beats, s.beats);
        EXPECT_TRUE(screen->IsInvoking("Pulse"));  // the screen's registered name reaches it
    }
}

TEST_F(ScalePulseTest, PulsingAgainStartsTheBeatOverAndPutsOffTheNext) {
    screen->Pulse();
    Frames(1);
    screen->Pulse();  // mid-swell
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // one swell, not two at odds
    Frames(10);                      // 1.5 s after the first Pulse
    EXPECT_EQ(screen->beats, 2);
    Frames(1);  // 1.5 s after the second
    EXPECT_EQ(screen->beats, 3);
}

TEST_F(ScalePulseTest, KillPulseLeavesTheRestScaleWhereverTheBeatIs) {
    for (const int frame : {1, 2, 10, 12}) {  // mid-swell, at the top, between beats, as the next starts
        SCOPED_TRACE(testing::Message() << "killed at frame " << frame);
        screen->Pulse();
        Frames(frame);
        const int beats = screen->beats;
        screen->KillPulse();
        EXPECT_FLOAT_EQ(Scale(), 0.25f);
        EXPECT_FALSE(screen->IsInvoking());
        Frames(24);
        EXPECT_FLOAT_EQ(Scale(), 0.25f);
        EXPECT_EQ(screen->beats, beats);
    }
}

TEST_F(ScalePulseTest, ABeatWithoutEndOrWithoutAPart) {
    struct Case {
        const char* what;
        bool hasPart;
        int loops;
        float every;
        int beats;     // after 25 frames
        bool pending;  // a next beat scheduled
    };
    const Case cases[] = {
        {"a beat without end needs no next", true, 0, 0, 1, false},
        {"nothing to beat keeps its time", false, 2, 1.5f, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine fresh;
        Beacon* s = Object::Create("screen")->AddComponent<Beacon>();
        Object* p = Object::Create("part");
        if (c.hasPart) s->part = p;
        s->recipe = {.from = 0.5f, .to = 1.5f, .seconds = 0.25f, .loops = c.loops, .every = c.every};
        s->Pulse();
        for (int i = 0; i < 25; ++i) fresh.Frame(0.125f);
        EXPECT_EQ(s->beats, c.beats);
        EXPECT_EQ(s->IsInvoking("Pulse"), c.pending);
        EXPECT_FLOAT_EQ(p->transform().localScale().x, c.hasPart ? 1.0f : 1);  // halfway up, or untouched
    }
}

}  // namespace
}  // namespace ravel::game::test
