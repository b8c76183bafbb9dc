#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/tween/Tweens.h"
#include "support/Recorder.h"

using namespace ravel;
using ravel::test::Journal;

namespace {

class StepCounter : public Component {
    RAVEL_COMPONENT(StepCounter)
public:
    int steps = 0;
    float lastStepDelta = 0;
    void FixedUpdate() override {
        ++steps;
        lastStepDelta = Time::deltaTime;
    }
};

// Writes the phases of a frame into the journal.
class PhaseProbe : public Component {
    RAVEL_COMPONENT(PhaseProbe)
public:
    static void Reflect(TypeBuilder& t) { t.Method("Call", &PhaseProbe::Call); }
    void Start() override { Journal().push_back("Start"); }
    void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
    void Update() override {
        Journal().push_back("Update");
        if (Time::frameCount == 3) {
            Invoke("Call", 0);
            Object* doomed = Object::Create("doomed");
            doomed->AddComponent<test::Recorder>()->recordFrames = false;
            Destroy(doomed);
        }
    }
    void Call() { Journal().push_back("Call"); }
};

}  // namespace

TEST(FrameLoop, PhysicsStepsPerRealSecondFollowGameTime) {
    struct Case {
        float timeScale, step;
        int stepsPerSecond;
    };
    const Case cases[] = {
        {1.0f, 0.02f, 50},  {0.2f, 0.02f, 10},  // 0.2 s of game time in 0.02 s steps
        {0.2f, 0.004f, 50},                     // the game's slow motion: step = scale * 0.02
        {0.1f, 0.002f, 50}, {0.0f, 0.02f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " step " << c.step);
        Engine engine;
        HeadlessDriver driver(engine);
        auto* counter = Object::Create("c")->AddComponent<StepCounter>();
        Time::timeScale = c.timeScale;
        Time::fixedDeltaTime = c.step;
        driver.AdvanceFrames(60);
        EXPECT_EQ(counter->steps, c.stepsPerSecond);
        if (c.stepsPerSecond > 0) {
            EXPECT_FLOAT_EQ(counter->lastStepDelta, c.step);
        }
    }
}

TEST(FrameLoop, ALongFrameIsClampedToAThirdOfASecond) {
    Engine engine;
    auto* counter = Object::Create("c")->AddComponent<StepCounter>();
    engine.Frame(5.0f);  // counts as 1/3 s: 16 whole steps of 0.02
    EXPECT_EQ(counter->steps, 16);
    EXPECT_NEAR(Time::time, 1.0 / 3.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f);
}

TEST(FrameLoop, PhasesRunInTheirFixedOrder) {
    Engine engine;
    HeadlessDriver driver(engine);
    Journal().clear();
    Object::Create("probe")->AddComponent<PhaseProbe>();
    driver.AdvanceFrames(3);
    // Frame 1 (1/60 s): Start, no step yet. Frame 2 (2/60 s): one step. Frame 3
    // (3/60 s = 0.05): a second step; its Update asks for a call and a destruction,
    // which come after all updates, the call before the destruction.
    const std::vector<std::string> expected = {"Start",  "Update", "FixedUpdate", "Update",     "FixedUpdate",
                                               "Update", "Call",   "r.OnDisable", "r.OnDestroy"};
    std::vector<std::string> seen;
    for (const auto& s : Journal())
        if (s != "r.Awake" && s != "r.OnEnable") seen.push_back(s);
    EXPECT_EQ(seen, expected);
}

// While paused (a full-screen advert), game time stands still: no steps, no
// delayed calls, no tweens, Update sees deltaTime 0; real time runs on, and
// everything resumes where it stood.
TEST(FrameLoop, APausedGameKeepsItsTimeAndResumes) {
    Engine engine;
    HeadlessDriver driver(engine);
    Journal().clear();
    Object* probe = Object::Create("probe");
    auto* counter = probe->AddComponent<StepCounter>();
    auto* phases = probe->AddComponent<PhaseProbe>();
    driver.AdvanceFrames(1);
    phases->Invoke("Call", 0.1f);
    Tweens::MoveLocalX(*probe, 1, 0.5f);
    Time::paused = true;
    const double gameTime = Time::time, realTime = Time::unscaledTime;
    const int steps = counter->steps;
    Journal().clear();
    driver.AdvanceFrames(60);
    EXPECT_EQ(Time::time, gameTime);
    EXPECT_EQ(Time::deltaTime, 0);
    EXPECT_NEAR(Time::unscaledTime, realTime + 1, 1e-4);
    EXPECT_EQ(counter->steps, steps);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Call"), 0);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Update"), 60);
    EXPECT_EQ(probe->transform().localPosition().x, 0);
    Time::paused = false;
    driver.AdvanceFrames(60);
    // Ours, and the one the probe asked for in frame 3, under the pause.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Call"), 2);
    EXPECT_FLOAT_EQ(probe->transform().localPosition().x, 1);
    EXPECT_GT(counter->steps, steps + 40);
}
