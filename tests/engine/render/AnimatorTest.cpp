#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mat4.h"
#include "engine/render/Animator.h"

using namespace ravel;

namespace {

constexpr float kStep = 0.05f;

std::shared_ptr<AnimationClip> Clip(bool loop, float length) {
    auto c = std::make_shared<AnimationClip>();
    c->loop = loop;
    c->length = length;
    return c;
}

// A zombie with a body and a leg: it walks (the leg swings 30 degrees either way
// over a second, the body bobs), dies (the body tips over 90 degrees in half a
// second and stays down) and flinches (0.2 s, then walks on).
struct AnimatorTest : testing::Test {
    Engine engine;
    Object* zombie = Object::Create("Zombie");
    Object* body = Object::Create("Body", zombie);
    Object* leg = Object::Create("Leg", body);
    Animator* animator = zombie->AddComponent<Animator>();
    std::shared_ptr<AnimatorController> set = std::make_shared<AnimatorController>();

    void SetUp() override {
        auto walk = Clip(true, 1);
        walk->Part("Body/Leg").euler = {{0, {30, 0, 0}}, {0.5f, {330, 0, 0}}, {1, {30, 0, 0}}};
        walk->Part("Body").position = {{0, {0, 1, 0}}, {0.5f, {0, 1.2f, 0}}, {1, {0, 1, 0}}};
        auto death = Clip(false, 0);  // as long as its last key
        death->Part("Body").euler = {{0, {0, 0, 0}}, {0.5f, {90, 0, 0}}};
        auto hit = Clip(false, 0.2f);
        hit->Part("Body").scale = {{0, {1, 1, 1}}, {0.2f, {1.2f, 1.2f, 1.2f}}};
        set->AddState("Walk", walk).AddState("Death", death).AddState("Hit", hit, 1, "Walk");
        animator->SetController(set);
    }
    // Whole frames of kStep game seconds.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) engine.Frame(kStep);
    }
    static float LegSwing(const Object* o) { return o->Find("Body/Leg")->transform().localEulerAngles().x; }
};

void ExpectAngle(float actual, float expected) { EXPECT_NEAR(DeltaAngle(actual, expected), 0, 0.01f) << actual; }

}  // namespace

TEST_F(AnimatorTest, AWalkLoopCyclesTheShortWayRound) {
    EXPECT_EQ(animator->currentState(), "Walk");  // the first state is the default
    struct Case {
        float at, swing, bob, normalized;
    };
    // The swing goes 30 -> 0 -> 330 (-30) and back, through 0 rather than round by 180.
    const Case cases[] = {
        {0, 30, 1, 0}, {0.25f, 0, 1.1f, 0.25f}, {0.5f, 330, 1.2f, 0.5f}, {1, 30, 1, 1}, {1.75f, 0, 1.1f, 1.75f},
    };
    float now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at);
        Run(c.at - now);
        now = c.at;
        ExpectAngle(LegSwing(zombie), c.swing);
        EXPECT_NEAR(body->transform().localPosition().y, c.bob, 1e-3f);
        EXPECT_NEAR(animator->normalizedTime(), c.normalized, 1e-3f);
        EXPECT_TRUE(animator->IsPlaying("Walk"));
    }
}

TEST_F(AnimatorTest, AOnceClipHoldsItsLastPoseOrGoesOnToItsNextState) {
    animator->Play("Death");
    Run(0.25f);
    ExpectAngle(body->transform().localEulerAngles().x, 45);
    Run(1);
    ExpectAngle(body->transform().localEulerAngles().x, 90);  // stays down
    EXPECT_TRUE(animator->IsPlaying("Death"));
    EXPECT_FALSE(animator->IsPlaying("Walk"));
    EXPECT_GE(animator->normalizedTime(), 1);
    animator->Play("Death");  // already playing: nothing changes
    EXPECT_GE(animator->normalizedTime(), 1);
    animator->Play("Death", true);
    EXPECT_EQ(animator->normalizedTime(), 0);
    ExpectAngle(body->transform().localEulerAngles().x, 0);

    animator->Play("Hit");
    Run(0.3f);  // 0.2 s of flinch, then 0.1 s into the walk
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_NEAR(animator->normalizedTime(), 0.1f, 1e-3f);
}

TEST_F(AnimatorTest, ShownAgainItStartsOverFromTheDefaultState) {
    animator->Play("Death");
    Run(1);
    zombie->SetActive(false);
    Run(0.5f);
    zombie->SetActive(true);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_EQ(animator->normalizedTime(), 0);
    ExpectAngle(LegSwing(zombie), 30);  // posed at once, before the next Update
}

TEST_F(AnimatorTest, SwappingTheSetPlaysItsDefaultAndUnknownNamesKeepTheState) {
    auto crawl = Clip(true, 2);
    crawl->Part("Body/Leg").euler = {{0, {0, 0, 10}}, {2, {0, 0, 10}}};
    auto crawler = std::make_shared<AnimatorController>();
    crawler->AddState("Eat", nullptr).AddState("Crawl", crawl);
    crawler->defaultState = "Crawl";
    Run(0.5f);
    animator->SetController(crawler);
    EXPECT_EQ(animator->currentState(), "Crawl");
    EXPECT_EQ(animator->normalizedTime(), 0);
    ExpectAngle(zombie->Find("Body/Leg")->transform().localEulerAngles().z, 10);

    Log::Clear();
    animator->Play("Walk");  // not in this set
    animator->Play("Walk");
    EXPECT_EQ(Log::Count("Animator on Zombie: no state named Walk"), 1);
    EXPECT_EQ(animator->currentState(), "Crawl");
    animator->Play("Eat");  // a state without a clip holds the pose
    Run(0.5f);
    EXPECT_EQ(animator->currentState(), "Eat");
    ExpectAngle(zombie->Find("Body/Leg")->transform().localEulerAngles().z, 10);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackWithGameTime) {
    struct Case {
        float animatorSpeed, timeScale, seconds, tilt;
    };
    const Case cases[] = {
        {1, 1, 0.25f, 45},
        {2, 1, 0.25f, 90},  // twice as fast: done in half the time
        {1, 0.5f, 0.5f, 45},
        {1, 0, 0.5f, 0},  // game time stands still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.animatorSpeed << ", time scale " << c.timeScale);
        animator->speed = c.animatorSpeed;
        Time::timeScale = c.timeScale;
        animator->Play("Death", true);
        Run(c.seconds);
        ExpectAngle(body->transform().localEulerAngles().x, c.tilt);
    }
}

TEST_F(AnimatorTest, CopiesShareTheSetAndPlayOnTheirOwn) {
    Run(0.25f);
    Object* copy = Instantiate(*zombie);
    auto* other = copy->GetComponent<Animator>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->controller(), animator->controller());
    other->Play("Death");
    Run(0.5f);
    EXPECT_EQ(animator->currentState(), "Walk");
    ExpectAngle(body->transform().localEulerAngles().x, 0);
    ExpectAngle(copy->Find("Body")->transform().localEulerAngles().x, 90);
    ExpectAngle(LegSwing(zombie), 0);  // 0.75 s into the walk, swinging back
}
