/*
 * Steps a whole engine frame by frame and compares what tweens do to objects, components and
 * materials with values worked out by hand. A typical test starts tweens through Tweens, chains
 * settings on the returned handle, advances time with Frames and then reads transforms, colours or
 * counters. The fixture gives each test its own Engine and a Box object, while the capacity test
 * builds an engine with a small limit. Callbacks capture the tests' locals by reference, so the
 * engine must not be stepped once those locals are gone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using ravel::Color;
using ravel::Ease;
using ravel::Object;
using ravel::TweenHandle;
using ravel::Tweens;
using ravel::Vec3;

namespace {

// Exists to own callbacks: a test can destroy it, alone or with its object, and see whether its
// method is still called.
class Listener : public ravel::Component {
    RAVEL_COMPONENT(Listener)
public:
    static inline int done = 0;  // across listeners, so a destroyed one's calls can be counted
    void Done() { ++done; }
};

// Frames of 0.25 s (exact in binary) unless a case says otherwise, so elapsed
// times and fractions are exact and expected values can be worked out by hand.
class TweenTest : public ::testing::Test {
protected:
    // Must stay above box: members are initialised in the order of declaration, so the object is
    // created once this test's engine exists.
    ravel::Engine engine;
    Object* box = Object::Create("Box");

    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    float X() const { return box->transform().localPosition().x; }
    // Writes the whole position back with only x changed, so y and z keep what they had.
    void SetX(float x) {
        Vec3 p = box->transform().localPosition();
        p.x = x;
        box->transform().SetLocalPosition(p);
    }
};

using Values = std::array<float, 4>;

// The fourth slot is filled with 0 so that vectors, single numbers and colours share one
// comparison over four components.
Values Of(const Vec3& v) { return {v.x, v.y, v.z, 0}; }

// Each case lasts one second, four frames: two up to the halfway reading and two more to the end.
// Halfway allows for rounding; the end must be the target itself, except for rotation.
TEST_F(TweenTest, EveryKindPassesHalfwayAndLandsExactlyOnTarget) {
    // The value tweens' callbacks write here and their read functions return it, which lets tweens
    // with no property of their own use the same table as transform tweens.
    Values got{};  // what the value tweens last reported
    struct Case {
        const char* name;
        std::function<void(Object&)> place;  // the start state
        std::function<TweenHandle(Object&)> make;
        std::function<Values(Object&)> read;
        Values half, end;
    };
    const auto pos = [](Object& o) { return Of(o.transform().localPosition()); };
    const auto euler = [](Object& o) { return Of(o.transform().localEulerAngles()); };
    const Case cases[] = {
        // 1.1 + (-2.3 - 1.1) * 1 rounds to -2.30000019: only an exact landing gives -2.3.
        {"move",
         [](Object& o) {
             o.transform().SetLocalPosition({1.1f, 0.7f, 5});
         },
         [](Object& o) {
             return Tweens::MoveLocal(o, {-2.3f, 0.1f, 5}, 1);
         },
         pos,
         {-0.6f, 0.4f, 5, 0},
         {-2.3f, 0.1f, 5, 0}},
        {"move y only",
         [](Object& o) {
             // x and z are not 0, so a tween that wrote a whole vector with zeros in the other
             // axes would be caught. Halfway y is (2 + 6) / 2 = 4.
             o.transform().SetLocalPosition({1, 2, 3});
         },
         [](Object& o) { return Tweens::MoveLocalY(o, 6, 1); },
         pos,
         {1, 4, 3, 0},
         {1, 6, 3, 0}},
        {"move z only",
         [](Object& o) {
             o.transform().SetLocalPosition({1, 2, 3});
         },
         [](Object& o) { return Tweens::MoveLocalZ(o, -1, 1); },
         pos,
         {1, 2, 1, 0},
         {1, 2, -1, 0}},
        // Each axis the short way (-245.7 is 114.3 forward); read back wrapped into
        // 0..360: half (57.15, -22.05, -54.55), end (114.3, -44.1, -109.1).
        {"rotate",
         [](Object&) {},
         [](Object& o) {
             return Tweens::RotateLocal(o, {-245.7f, -44.1f, -109.1f}, 1);
         },
         euler,
         {57.15f, 337.95f, 305.45f, 0},
         {114.3f, 315.9f, 250.9f, 0}},
        {"scale",
         [](Object&) {},
         [](Object& o) {
             // A new object has scale 1 on each axis, so halfway is (1 + 3) / 2 = 2 and (1 + 0) /
             // 2 = 0.5; z starts on its target and must stay there.
             return Tweens::Scale(o, {3, 0, 1}, 1);
         },
         [](Object& o) { return Of(o.transform().localScale()); },
         {2, 0.5f, 1, 0},
         {3, 0, 1, 0}},
        // 0.7 + (0.1 - 0.7) * 1 rounds to 0.100000024.
        {"number",
         [](Object&) {},
         [&got](Object& o) { return Tweens::Value(o, 0.7f, 0.1f, 1, [&got](float v) {
                                 got = {v, 0, 0, 0};
                             }); },
         [&got](Object&) { return got; },
         {0.4f, 0, 0, 0},
         {0.1f, 0, 0, 0}},
        {"colour",
         [](Object&) {},
         [&got](Object& o) {
             return Tweens::Value(o, Color(0, 0, 0, 1), Color(1, 0.5f, 0, 0), 1, [&got](Color c) {
                 got = {c.r, c.g, c.b, c.a};
             });
         },
         [&got](Object&) { return got; },
         {0.5f, 0.25f, 0, 0.5f},
         {1, 0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = Object::Create(c.name);
        c.place(*o);
        // Without this, the last case's reading could pass for a report from a callback that never
        // ran.
        got = {};
        int completions = 0;
        // The handle is dropped at the end of this statement; the tween runs on without it.
        c.make(*o).SetOnComplete([&] { ++completions; });
        Frames(2);
        Values v = c.read(*o);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.half[i], 1e-4f) << "half, component " << i;
        Frames(2);
        v = c.read(*o);
        for (int i = 0; i < 4; ++i) {
            // Angles are read back wrapped, -245.7 as 114.3, and the wrapping may round, so
            // rotation alone gets a tolerance at the end.
            if (std::string(c.name).starts_with("rotate")) EXPECT_NEAR(v[i], c.end[i], 1e-4f) << "end " << i;
            else EXPECT_EQ(v[i], c.end[i]) << "end, component " << i;
        }
        EXPECT_EQ(completions, 1);
        // The tween is gone in the frame it lands, not one frame later.
        EXPECT_FALSE(Tweens::IsTweening(*o));
    }
}

TEST_F(TweenTest, RotationTurnsEachAxisTheShortWay) {
    struct Case {
        const char* name;
        Vec3 start, target;
        // Start plus turn equals the target up to whole turns: 350 + 20 = 370, which is 10.
        Vec3 turn;  // degrees each axis turns, signed
    };
    const Case cases[] = {
        {"forward across 0", {0, 350, 0}, {0, 10, 0}, {0, 20, 0}},
        {"back across 0", {0, 10, 0}, {0, 350, 0}, {0, -20, 0}},
        {"negative angles", {0, 0, -2}, {0, 0, 2}, {0, 0, 4}},
        // Exactly half a turn apart: always forward, whichever side starts.
        {"half a turn up", {180, 0, 0}, {0, 180, 0}, {180, 180, 0}},
        {"the same angle a turn or two away", {90, 30, 0}, {-270, 750, 0}, {0, 0, 0}},
        {"each axis on its own", {10, 200, 300}, {350, 20, 60}, {-20, 180, 120}},
    };
    // The angular distance between two readings, so 359.9999 and 0 count as equal.
    const auto apart = [](float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->transform().SetLocalEulerAngles(c.start);
        const Vec3 from = box->transform().localEulerAngles();
        Tweens::RotateLocal(*box, c.target, 1);
        // Every frame is checked because the long way round ends at the same angle. From 350 to
        // 10, frame 1 must read 355; turning back by 340 would read 265 there.
        for (int f = 1; f <= 4; ++f) {
            Frames(1);
            const Vec3 got = box->transform().localEulerAngles();
            const Vec3 want = from + c.turn * (f / 4.0f);
            EXPECT_LT(apart(got.x, want.x), 1e-3f) << "x at frame " << f << ": " << got.x;
            EXPECT_LT(apart(got.y, want.y), 1e-3f) << "y at frame " << f << ": " << got.y;
            EXPECT_LT(apart(got.z, want.z), 1e-3f) << "z at frame " << f << ": " << got.z;
        }
        EXPECT_FALSE(Tweens::IsTweening(*box));
    }
}

TEST_F(TweenTest, SingleAxisMoveLeavesTheOtherAxesFree) {
    Tweens::MoveLocalX(*box, 4, 1);
    Frames(1);
    // X() hands the current x back in, so this write disturbs only the axes the tween does not
    // own.
    box->transform().SetLocalPosition({X(), 7, -2});  // someone else moves y and z meanwhile
    Frames(1);
    // x has gone half of 0 to 4. Had the tween stored the whole position at its start, y and z
    // would be back at 0.
    EXPECT_EQ(box->transform().localPosition(), Vec3(2, 7, -2));
}

TEST_F(TweenTest, LoopsSampledOverTime) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle&)> loop;
        // The finite loops list two frames beyond their end, to show that the value then rests: 0,
        // 0 after the ping-pong and 4, 4 after the restarts.
        std::vector<float> x;  // after each 0.25 s frame; the tween goes 0 -> 4 over 1 s
        int completions;
    };
    const Case cases[] = {
        // There and back twice, one second each way; ends on the start value.
        {"ping-pong 2",
         [](TweenHandle& h) { h.SetLoopPingPong(2); },
         {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0, 0, 0},
         1},
        {"ping-pong without end",
         [](TweenHandle& h) { h.SetLoopPingPong(); },
         {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0, 1},
         0},
        // Each play starts over from the start value.
        {"restart 3", [](TweenHandle& h) { h.SetLoopRestart(3); }, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 4, 4}, 1},
        {"restart without end",
         [](TweenHandle& h) { h.SetLoopRestart(0); },
         {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the box and the tween reads its start from it, so x has to be back at 0
        // first.
        SetX(0);
        int completions = 0;
        TweenHandle h = Tweens::MoveLocalX(*box, 4, 1);
        c.loop(h);
        h.SetOnComplete([&] { ++completions; });
        for (size_t f = 0; f < c.x.size(); ++f) {
            Frames(1);
            // The frame on which a play ends shows the end value: restarting gives 4 at frame 4
            // and 1 at frame 5, with no frame at 0 between them.
            EXPECT_EQ(X(), c.x[f]) << "frame " << f + 1;
        }
        EXPECT_EQ(completions, c.completions);
        // A finite loop has removed its tween by now and completed once, whatever its number of
        // plays; an endless one is still running and has never completed.
        EXPECT_EQ(Tweens::IsTweening(*box), c.completions == 0);
        // An endless tween would otherwise carry on into the next case, move the same x and call
        // back into a counter that no longer exists.
        Tweens::Cancel(*box);
    }
}

TEST_F(TweenTest, PingPongPlaysItsEaseBackwardsOnTheWayBack) {
    std::vector<float> fractions;
    // A ping-pong count of 1 is one trip out and back, so this one-second tween plays for two
    // seconds, eight frames.
    Tweens::MoveLocalX(*box, 4, 1).SetEase(Ease::OutQuad).SetLoopPingPong(1).SetOnUpdate([&](float f) {
        fractions.push_back(f);
    });
    // Out: 4 * u(2 - u) at u = .25, .5, .75, 1. Back: the same at 1 - u.
    const float expected[] = {1.75f, 3, 3.75f, 4, 3.75f, 3, 1.75f, 0};
    for (int f = 0; f < 8; ++f) {
        Frames(1);
        EXPECT_FLOAT_EQ(X(), expected[f]) << "frame " << f + 1;
    }
    ASSERT_EQ(fractions.size(), 8u);
    // The callback gets the eased fraction, not the elapsed one: at 0.25 s it is 0.25 * 1.75 =
    // 0.4375, and times the distance of 4 that is 1.75. On the way back it falls to 0.
    for (int f = 0; f < 8; ++f) EXPECT_FLOAT_EQ(fractions[f] * 4, expected[f]) << "fraction at frame " << f + 1;
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    std::vector<float> values;
    Tweens::MoveLocalX(*box, 4, 1).SetDelay(0.5f);
    // A value tween is given its start outright, so here the delay shows in the callback's silence
    // instead.
    Tweens::Value(*box, 10, 20, 1, [&](float v) { values.push_back(v); }).SetDelay(0.5f);
    Frames(1);  // 0.25 of the delay left
    EXPECT_EQ(X(), 0);
    SetX(1);    // moved during the delay
    Frames(1);  // the delay runs out on this frame, which does not advance the tween
    EXPECT_EQ(X(), 1);
    EXPECT_TRUE(values.empty());
    SetX(2);
    Frames(1);  // starts from 2: 2 + (4 - 2) * .25
    EXPECT_EQ(X(), 2.5f);
    // The first report is 10 + (20 - 10) * 0.25; nothing was reported for the two frames of delay.
    EXPECT_EQ(values, std::vector<float>{12.5f});
    // The delay comes on top of the duration: two frames of waiting and four of playing.
    Frames(3);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(values.back(), 20);
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(TweenTest, CancelAndDestroyAreSilent) {
    struct Case {
        const char* name;
        std::function<void(Object&, TweenHandle&)> stop;
    };
    const Case cases[] = {
        {"cancel the object's tweens", [](Object& o, TweenHandle&) { Tweens::Cancel(o); }},
        {"cancel by handle", [](Object&, TweenHandle& h) { h.Cancel(); }},
        {"destroy the object", [](Object& o, TweenHandle&) { ravel::Destroy(&o); }},
    };
    Object* bystander = Object::Create("Bystander");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = Object::Create("Target");
        // Tests false once the object is destroyed, which picks the branch below; the raw pointer
        // must not be used after that.
        ravel::Ref<Object> ref = o;
        int completions = 0, updates = 0;
        TweenHandle move = Tweens::MoveLocalX(*o, 4, 1).SetOnComplete([&] { ++completions; });
        // Lasts eight frames, longer than the five this case runs, so its update count tells
        // whether it was stopped or went on.
        Tweens::Value(*o, 0, 1, 2, [&](float) { ++updates; }).SetOnComplete([&] { ++completions; });
        // The last case left the bystander at 4; its next move needs to start from 0 again.
        bystander->transform().SetLocalPosition({});
        Tweens::MoveLocalX(*bystander, 4, 1);
        Frames(1);
        c.stop(*o, move);
        // Uninterrupted, the move would reach its end within these frames and complete. Stopped
        // after one frame, it leaves x at 1: neither put back to the start nor sent to the target.
        Frames(4);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(move.valid());
        if (ref) {
            EXPECT_EQ(ref->transform().localPosition().x, 1);
            if (std::string(c.name) == "cancel by handle") EXPECT_EQ(updates, 5);  // the value tween went on
            else EXPECT_EQ(updates, 1);
            // After the cancel by handle the value tween is still running. It has to go before the
            // count below, and before the counters its callback refers to go out of scope.
            Tweens::Cancel(*ref);
            EXPECT_FALSE(Tweens::IsTweening(*ref));
        } else {
            EXPECT_EQ(updates, 1);
        }
        EXPECT_EQ(bystander->transform().localPosition().x, 4);  // other objects' tweens run on
        EXPECT_EQ(Tweens::count(), 0);
    }
}

TEST_F(TweenTest, OwnedCallbacksAreSkippedOnceTheOwnerIsDestroyed) {
    struct Case {
        const char* name;
        std::function<void(Listener&)> stop;  // done to the owner halfway
        bool heard;
    };
    const Case cases[] = {
        {"owner lives", [](Listener&) {}, true},
        {"owner's object destroyed", [](Listener& l) { ravel::Destroy(&l.object()); }, false},
        {"owner destroyed alone", [](Listener& l) { ravel::Destroy(&l); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetX(0);
        // The counter is static, so it would carry over from the case before.
        Listener::done = 0;
        auto* owner = Object::Create("Screen")->AddComponent<Listener>();  // not the tweened object
        int moves = 0, values = 0, colours = 0, lambdaDone = 0;
        // Callbacks given an owner depend on two lives: the tween stops with box, the callback
        // with the owner. Both a member function and a lambda are tried.
        Tweens::MoveLocalX(*box, 4, 1)
            .SetOnUpdate(*owner, [&](float) { ++moves; })
            .SetOnComplete(*owner, &Listener::Done);
        // No setter is passed, so the owned update callback is the one that hears the values; the
        // colour tween below does the same with the Color form.
        Tweens::Value(*box, 0, 1, 1, nullptr).SetOnUpdate(*owner, [&](float) { ++values; }).SetOnComplete(*owner, [&] {
            ++lambdaDone;
        });
        Tweens::Value(*box, Color::Black(), Color::White(), 1, nullptr).SetOnUpdate(*owner, [&](Color) { ++colours; });
        ravel::Ref<Listener> ref = owner;
        Frames(2);
        c.stop(*owner);
        Frames(2);
        // The tweens play four frames and the owner goes after two, so a silenced callback has
        // been heard exactly twice.
        const int expected = c.heard ? 4 : 2;
        EXPECT_EQ(Listener::done, c.heard ? 1 : 0);
        EXPECT_EQ(moves, expected);
        EXPECT_EQ(values, expected);
        EXPECT_EQ(colours, expected);
        EXPECT_EQ(lambdaDone, c.heard ? 1 : 0);
        EXPECT_EQ(X(), 4);  // the tween itself runs on with its own object
        EXPECT_EQ(Tweens::count(), 0);
        if (ref) ravel::Destroy(&ref->object());
    }
}

TEST_F(TweenTest, LookOfGraphicsAndMaterials) {
    using ravel::Image;
    using ravel::MeshRenderer;
    using ravel::Text;
    struct Case {
        const char* name;
        std::function<TweenHandle(Object&)> make;  // adds what it tweens, in its start state
        std::function<Values(Object&)> read;
        Values half, end;
    };
    const auto rgba = [](const Color& c) { return Values{c.r, c.g, c.b, c.a}; };
    const auto image = [](Object& o) { return o.GetComponent<Image>(); };
    const auto renderer = [](Object& o) {
        auto* r = o.AddComponent<MeshRenderer>();
        // Each call makes a new white material, so no case sees what an earlier one did to its
        // colour: red from 1 to 0.2 passes 0.6.
        r->SetSharedMaterial(ravel::Material::Create(Color(1, 1, 1, 1)));
        return r;
    };
    const Case cases[] = {
        {"image colour",
         [](Object& o) { return Tweens::Colour(*o.AddComponent<Image>(), Color(0, 0.5f, 1, 0), 1); },
         [&](Object& o) { return rgba(image(o)->color); },
         {0.5f, 0.75f, 1, 0.5f},
         {0, 0.5f, 1, 0}},
        {"text alpha",
         [](Object& o) {
             auto* text = o.AddComponent<Text>();
             // Red is opaque at the start, so a tween that touched more than alpha would show in
             // the other channels; alpha passes (1 + 0.2) / 2 = 0.6.
             text->color = Color(1, 0, 0, 1);
             return Tweens::Alpha(*text, 0.2f, 1);
         },
         [&](Object& o) { return rgba(o.GetComponent<Text>()->color); },
         {1, 0, 0, 0.6f},
         {1, 0, 0, 0.2f}},
        // Both ends are clamped: from 1.5 (shown as 1) towards -3 (none).
        {"fill",
         [](Object& o) {
             auto* img = o.AddComponent<Image>();
             // Unclamped, halfway from 1.5 to -3 would be -0.75; clamped, the tween runs from 1 to
             // 0 and passes 0.5.
             img->fillAmount = 1.5f;
             return Tweens::Fill(*img, -3, 1);
         },
         [&](Object& o) {
             return Values{image(o)->fillAmount, 0, 0, 0};
         },
         {0.5f, 0, 0, 0},
         {0, 0, 0, 0}},
        {"material colour",
         [&](Object& o) { return Tweens::Colour(*renderer(o), Color(0.2f, 0, 0, 0.5f), 1); },
         [&](Object& o) { return rgba(o.GetComponent<MeshRenderer>()->material()->color); },
         {0.6f, 0.5f, 0.5f, 0.75f},
         {0.2f, 0, 0, 0.5f}},
        {"material emission",
         [&](Object& o) { return Tweens::Emission(*renderer(o), Color::White(), 1); },
         [&](Object& o) { return rgba(o.GetComponent<MeshRenderer>()->material()->emissionColor); },
         {0.5f, 0.5f, 0.5f, 1},
         {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = Object::Create(c.name);
        EXPECT_TRUE(c.make(*o).valid());
        Frames(2);
        Values v = c.read(*o);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.half[i], 1e-6f) << "half, channel " << i;
        Frames(2);
        v = c.read(*o);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], c.end[i]) << "end, channel " << i;
        // Tweens on a component or its material count under the object that holds it, so asking
        // the object covers them.
        EXPECT_FALSE(Tweens::IsTweening(*o));
    }
}

TEST_F(TweenTest, LookTweensEndSilentlyWithTheirObjectOrComponent) {
    struct Case {
        const char* name;
        std::function<void(Object&, ravel::Image&)> stop;
    };
    const Case cases[] = {
        {"object destroyed", [](Object& o, ravel::Image&) { ravel::Destroy(&o); }},
        {"object's tweens cancelled", [](Object& o, ravel::Image&) { Tweens::Cancel(o); }},
        {"component destroyed alone", [](Object&, ravel::Image& img) { ravel::Destroy(&img); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = Object::Create("Panel");
        auto* img = o->AddComponent<ravel::Image>();
        auto* r = o->AddComponent<ravel::MeshRenderer>();
        r->SetSharedMaterial(ravel::Material::Create(Color::White()));
        int completions = 0;
        Tweens::Colour(*img, Color::Clear(), 1).SetOnComplete([&] { ++completions; });
        Tweens::Fill(*img, 0, 1).SetOnComplete([&] { ++completions; });
        // Has no completion counter, as it is meant to finish in the last case; the count of 0
        // below is about the image's tweens alone.
        Tweens::Emission(*r, Color::White(), 1);
        Frames(1);
        c.stop(*o, *img);
        Frames(1);
        // The renderer's tween goes on without the image.
        const bool imageAlone = std::string(c.name) == "component destroyed alone";
        EXPECT_EQ(Tweens::count(), imageAlone ? 1 : 0);
        if (imageAlone) {
            // Two frames into its second, the emission is halfway from black to white, so losing
            // the image cost it no frame.
            EXPECT_EQ(r->material()->emissionColor, Color(0.5f, 0.5f, 0.5f, 1));
        }
        // With the two frames already played this makes six, and the tweens last four, so a late
        // completion would have been counted.
        Frames(4);  // past their end
        EXPECT_EQ(completions, 0);
        if (imageAlone) ravel::Destroy(o);
    }
}

TEST_F(TweenTest, RunsInScaledGameTime) {
    ravel::Time::timeScale = 0.5f;
    Tweens::MoveLocalX(*box, 4, 1);
    // Each frame of 0.25 s advances the tween by 0.125 s, so four frames give half of the way: 4 *
    // 0.5 = 2.
    Frames(4);  // one real second is half a game second
    EXPECT_EQ(X(), 2);
    Frames(4);
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, ZeroDurationLandsOnItsFirstUpdate) {
    int completions = 0;
    // Fractions like these can pick up rounding when interpolated, so the exact comparison below
    // holds only if the target itself is stored.
    Tweens::MoveLocal(*box, {-0.5730006f, 1.92153f, -5.784695f}, 0).SetOnComplete([&] { ++completions; });
    Tweens::RotateLocal(*box, {0, 90.00001f, 26.343f}, 0);
    EXPECT_EQ(X(), 0);  // nothing happens before the update
    // One short frame is enough, since with no duration any step is past the end.
    Frames(1, 1.0f / 60);
    EXPECT_EQ(box->transform().localPosition(), Vec3(-0.5730006f, 1.92153f, -5.784695f));
    // These angles lie within 0..360 already, so unlike the wrapped ones above they can be
    // compared exactly.
    EXPECT_EQ(box->transform().localEulerAngles(), Vec3(0, 90.00001f, 26.343f));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(TweenTest, LandsExactlyAtSixtyFramesASecond) {
    // 60 steps of 1/60 in floats sum to just under 1: the tween lands on the 61st frame.
    ravel::HeadlessDriver driver(engine);
    box->transform().SetLocalPosition({1.1f, 0.7f, 0});
    Tweens::MoveLocal(*box, {-2.3f, 0.1f, 0}, 1).SetEase(Ease::InBack);
    driver.AdvanceFrames(60);
    // The elapsed time is still slightly short of the duration here, so the tween must be alive;
    // ending on a near miss would land it a frame early.
    EXPECT_TRUE(Tweens::IsTweening(*box));
    driver.AdvanceFrames(1);
    EXPECT_EQ(box->transform().localPosition(), Vec3(-2.3f, 0.1f, 0));
    EXPECT_FALSE(Tweens::IsTweening(*box));
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameObject) {
    int completions = 0;
    // Half a second is two frames: out to 4, then the tween made in the callback reads 4 as its
    // start and returns to 0 in two more.
    Tweens::MoveLocalX(*box, 4, 0.5f).SetOnComplete([&] {
        EXPECT_FALSE(Tweens::IsTweening(*box));  // the finished tween is gone already
        Tweens::MoveLocalX(*box, 0, 0.5f).SetOnComplete([&] { ++completions; });
    });
    const float expected[] = {2, 4, 2, 0, 0};  // the second starts on the update after the first lands
    for (int f = 0; f < 5; ++f) {
        Frames(1);
        EXPECT_EQ(X(), expected[f]) << "frame " << f + 1;
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksMayCancelAndDestroyDuringTheUpdate) {
    Object* later = Object::Create("Later");
    Object* victim = Object::Create("Victim");
    int ownUpdates = 0, replacementUpdates = 0;
    // Made first, so it updates first: it cancels a tween further down this update.
    Tweens::Value(*box, 0, 1, 1, [&](float) { Tweens::Cancel(*later); });
    // Cancels itself, then makes a new tween (likely in the freed slot) that must
    // wait for the next update and keep its own callback.
    Tweens::Value(*victim, 0, 1, 1, [&](float) {
        ++ownUpdates;
        Tweens::Cancel(*victim);
        Tweens::Value(*victim, 0, 1, 1, [&](float) { ++replacementUpdates; });
    });
    Tweens::MoveLocalX(*later, 4, 1);
    // Destroys its own object from its update.
    Tweens::Value(*later, 0, 1, 1, [&](float) { ravel::Destroy(later); });
    Frames(1);
    // One frame of that move would have put x at 1; at 0, the cancel took hold within the same
    // update.
    EXPECT_EQ(later->transform().localPosition().x, 0);  // cancelled before its turn
    EXPECT_EQ(ownUpdates, 1);
    // A tween made during an update does not join it, even when made by a callback of that update.
    EXPECT_EQ(replacementUpdates, 0);
    Frames(3);
    EXPECT_EQ(ownUpdates, 1);
    // Three frames bring three reports, 0.75 s into the replacement's second, while the cancelled
    // tween's callback stays at its single call.
    EXPECT_EQ(replacementUpdates, 3);
}

TEST_F(TweenTest, StaleHandleDoesNothing) {
    TweenHandle first = Tweens::MoveLocalX(*box, 4, 0.25f);
    Frames(1);
    EXPECT_FALSE(first.valid());
    int completions = 0;
    // Made once the first tween has ended, so a handle that knew only a slot could take this tween
    // for its own.
    TweenHandle second = Tweens::MoveLocalX(*box, 8, 1).SetOnComplete([&] { ++completions; });
    // Had the delay got through, x would still be 4 at the end; had the callback, it would fail
    // the test. The calls still return a handle, so they can be chained.
    first.SetDelay(5).SetLoopPingPong().SetOnComplete([] { FAIL() << "stale handle reached a tween"; });
    first.Cancel();
    EXPECT_TRUE(second.valid());
    Frames(4);  // 4 + (8 - 4) * 4 * .25
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(completions, 1);
}

// Uses its own engine instead of the fixture's, because the limit is part of the configuration the
// engine is built with.
TEST(TweenCapacity, OverflowLogsAnErrorAndMakesNothing) {
    ravel::Engine engine(ravel::EngineConfig{.tweenCapacity = 2});
    Object* box = Object::Create("Box");
    ravel::Log::SetEcho(nullptr);
    // Empties the log so that the single line expected below can only come from the tweens made
    // here.
    ravel::Log::Clear();
    Tweens::MoveLocalX(*box, 4, 0.25f);
    Tweens::Scale(*box, {2, 2, 2}, 0.5f);
    // The third tween finds both places taken. Its handle is invalid but takes the same chained
    // calls, and the completion must not run.
    TweenHandle over = Tweens::MoveLocalY(*box, 4, 0.25f).SetDelay(1).SetOnComplete([] { FAIL(); });
    ravel::Log::SetEcho(stderr);
    EXPECT_FALSE(over.valid());
    EXPECT_EQ(Tweens::count(), 2);
    ASSERT_EQ(ravel::Log::Lines().size(), 1u);
    EXPECT_EQ(ravel::Log::Lines()[0].level, ravel::Log::Level::Error);
    // The scale lasts 0.5 s and keeps its place, so exactly one becomes free.
    engine.Frame(0.25f);  // the move ends and frees its slot
    EXPECT_EQ(box->transform().localPosition().y, 0);
    EXPECT_TRUE(Tweens::MoveLocalY(*box, 4, 0.25f).valid());
    // The scale and the new move: the limit is on tweens alive at once, not on how many are ever
    // made.
    EXPECT_EQ(Tweens::count(), 2);
}

}  // namespace
