#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessDriver.h"

using namespace ravel;

namespace {

class Pinger : public Component {
    RAVEL_COMPONENT(Pinger)
public:
    int pings = 0;
    std::vector<int64_t> frames;  // frame of each ping
    static void Reflect(TypeBuilder& t) { t.Method("Ping", &Pinger::Ping).Method("Again", &Pinger::Again); }
    void Ping() {
        ++pings;
        frames.push_back(Time::frameCount);
    }
    // Reschedules itself, as the game's repeating behaviour does.
    void Again() {
        Ping();
        Invoke("Again", 0.5f);
    }
    // Not registered: reached only by member pointer. Counted across instances too,
    // so a destroyed pinger's calls can be checked.
    static inline int pongs = 0;
    void Pong() {
        ++pongs;
        Ping();
    }
};

class Bystander : public Component {
    RAVEL_COMPONENT(Bystander)
public:
    void Wave() {}
};

struct DelayedCalls : testing::Test {
    Engine engine;
    HeadlessDriver driver{engine};
    Pinger* pinger = Object::Create("p")->AddComponent<Pinger>();
};

}  // namespace

TEST_F(DelayedCalls, FireInGameTime) {
    struct Case {
        float timeScale;
        float delay;
        int64_t frame;  // first frame whose game time reaches the delay
    };
    const Case cases[] = {
        {1.0f, 1.0f, 60},   // 60 frames of 1/60 s
        {0.2f, 1.0f, 300},  // 1 s of game time is 5 real seconds
        {1.0f, -3.0f, 1},   // a negative delay counts as 0: the next call phase
        {1.0f, 0.0f, 1},
    };
    for (const Case& c : cases)
        for (const bool byPointer : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "scale " << c.timeScale << " delay " << c.delay << " by pointer " << byPointer);
            Engine fresh;
            HeadlessDriver d(fresh);
            auto* p = Object::Create("p")->AddComponent<Pinger>();
            Time::timeScale = c.timeScale;
            if (byPointer) p->Invoke(&Pinger::Pong, c.delay);
            else p->Invoke("Ping", c.delay);
            d.AdvanceFrames(static_cast<int>(c.frame) - 1);
            EXPECT_EQ(p->pings, 0);
            d.AdvanceFrames(1);
            EXPECT_EQ(p->pings, 1);
            d.AdvanceFrames(30);
            EXPECT_EQ(p->pings, 1);
        }
}

TEST_F(DelayedCalls, SurviveInactiveObjectsButDieWithTheirObject) {
    pinger->SetEnabled(false);
    pinger->object().SetActive(false);
    pinger->Invoke("Ping", 0.1f);
    driver.AdvanceSeconds(0.2f);
    EXPECT_EQ(pinger->pings, 1);  // disabled and inactive: still fires

    pinger->Invoke("Ping", 0.1f);
    Pinger* raw = pinger;
    Ref<Pinger> ref = pinger;
    Destroy(&pinger->object());
    EXPECT_FALSE(raw->IsInvoking("Ping"));  // gone with its object at once
    driver.AdvanceSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(DelayedCalls, NeverAtTimeScaleZero) {
    Time::timeScale = 0;
    pinger->Invoke("Ping", 0);
    driver.AdvanceFrames(100);
    EXPECT_EQ(pinger->pings, 0);
    Time::timeScale = 1;
    driver.AdvanceFrames(1);
    EXPECT_EQ(pinger->pings, 1);
}

TEST_F(DelayedCalls, CancelByNameAllAndIsInvoking) {
    pinger->Invoke("Ping", 1);
    pinger->Invoke("Again", 1);
    EXPECT_TRUE(pinger->IsInvoking("Ping"));
    EXPECT_TRUE(pinger->IsInvoking());
    pinger->CancelInvoke("Ping");
    EXPECT_FALSE(pinger->IsInvoking("Ping"));
    EXPECT_TRUE(pinger->IsInvoking("Again"));
    pinger->CancelInvoke();
    EXPECT_FALSE(pinger->IsInvoking());
    driver.AdvanceSeconds(2);
    EXPECT_EQ(pinger->pings, 0);

    pinger->Invoke("NoSuchMethod", 0);
    EXPECT_TRUE(Log::Contains("Pinger.NoSuchMethod"));
    EXPECT_FALSE(pinger->IsInvoking());
}

TEST_F(DelayedCalls, RepeatingAndSelfRescheduling) {
    // Repeating: at 0.25, 0.75, 1.25 and 1.75 s within the first 2 s (frames 15, 45, 75, 105).
    pinger->InvokeRepeating("Ping", 0.25f, 0.5f);
    driver.AdvanceSeconds(2);
    EXPECT_EQ(pinger->frames, (std::vector<int64_t>{15, 45, 75, 105}));
    pinger->CancelInvoke("Ping");

    // A call that schedules itself again with the same name keeps going until cancelled.
    pinger->frames.clear();
    pinger->Invoke("Again", 0.5f);  // now at frame 120: 150, 180, 210
    driver.AdvanceSeconds(1.5f);
    EXPECT_EQ(pinger->frames, (std::vector<int64_t>{150, 180, 210}));
    EXPECT_TRUE(pinger->IsInvoking("Again"));
}

TEST_F(DelayedCalls, ByMemberPointer) {
    // Runs on an inactive object, from a method nobody registered.
    pinger->object().SetActive(false);
    pinger->Invoke(&Pinger::Pong, 0.1f);
    pinger->InvokeRepeating(&Pinger::Pong, 0.5f, 1);
    EXPECT_TRUE(pinger->IsInvoking(&Pinger::Pong));
    EXPECT_FALSE(pinger->IsInvoking(&Pinger::Again));
    driver.AdvanceSeconds(0.2f);
    EXPECT_EQ(pinger->pings, 1);
    EXPECT_TRUE(pinger->IsInvoking(&Pinger::Pong));  // the repeating one
    pinger->CancelInvoke(&Pinger::Pong);
    EXPECT_FALSE(pinger->IsInvoking());
    driver.AdvanceSeconds(2);
    EXPECT_EQ(pinger->pings, 1);

    // A registered name stands for its member pointer: each way sees and cancels
    // the other's calls.
    pinger->Invoke("Ping", 1);
    EXPECT_TRUE(pinger->IsInvoking(&Pinger::Ping));
    pinger->CancelInvoke(&Pinger::Ping);
    EXPECT_FALSE(pinger->IsInvoking("Ping"));
    pinger->Invoke(&Pinger::Ping, 1);
    EXPECT_TRUE(pinger->IsInvoking("Ping"));
    pinger->CancelInvoke("Ping");
    EXPECT_FALSE(pinger->IsInvoking(&Pinger::Ping));

    // A method of another class is refused.
    pinger->Invoke(&Bystander::Wave, 0);
    EXPECT_TRUE(Log::Contains("another class on Pinger"));
    EXPECT_FALSE(pinger->IsInvoking());

    // Destroyed before it is due: never runs.
    Pinger::pongs = 0;
    pinger->Invoke(&Pinger::Pong, 0.1f);
    Destroy(&pinger->object());
    EXPECT_FALSE(pinger->IsInvoking(&Pinger::Pong));
    driver.AdvanceSeconds(0.2f);
    EXPECT_EQ(Pinger::pongs, 0);
}
