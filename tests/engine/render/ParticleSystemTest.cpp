#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/ParticleSystem.h"

using ravel::Color;
using ravel::ParticleSystem;
using ravel::Vec3;

namespace {

// A fresh engine with one particle system that does nothing on its own: no
// playing on awake, and straight up at speed 0 unless a case says otherwise.
struct ParticleScene {
    ravel::Engine engine;
    ravel::HeadlessDriver driver{engine};
    ParticleSystem* ps = nullptr;

    ParticleScene() {
        ravel::Object* o = ravel::Object::Create("Effect");
        ps = o->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->Stop();
        ps->startSpeed = {0, 0};
        driver.AdvanceFrames(1);  // Start has run; the next frames update it
    }
};

}  // namespace

TEST(ParticleSystem, BurstLivesItsLifetime) {
    struct Case {
        int frames;  // of 1/60 s after the burst
        int alive;
    };
    // Lifetime 1 s: alive at 0.5 s (30 frames), gone at 1.1 s (66 frames).
    const Case cases[] = {{0, 10}, {30, 10}, {66, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        ParticleScene s;
        s.ps->startLifetime = {1, 1};
        s.ps->Emit(10);
        s.driver.AdvanceFrames(c.frames);
        EXPECT_EQ(s.ps->particleCount(), c.alive);
        EXPECT_FALSE(s.ps->isPlaying());
    }
}

TEST(ParticleSystem, RateEmitsWholeParticlesAsTheCountPassesEachInteger) {
    struct Case {
        const char* name;
        float rate, duration;
        bool loop;
        int frames, expected;
        bool playingAfter;
    };
    // 20 per second is 1/3 of a particle per 1/60 s frame: the first leaves on the
    // third frame, 20 in 60 frames.
    const Case cases[] = {
        {"two frames", 20, 5, true, 2, 0, true},
        {"three frames", 20, 5, true, 3, 1, true},
        {"one second", 20, 5, true, 60, 20, true},
        // Half a second of emission, then the cycle ends: 10.
        {"half-second cycle, once", 20, 0.5f, false, 60, 10, false},
        {"half-second cycle, looping", 20, 0.5f, true, 60, 20, true},
        {"no rate", 0, 5, true, 60, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleScene s;
        s.ps->rateOverTime = c.rate;
        s.ps->duration = c.duration;
        s.ps->loop = c.loop;
        s.ps->startLifetime = {5, 5};
        s.ps->Play();
        s.driver.AdvanceFrames(c.frames);
        EXPECT_EQ(s.ps->particleCount(), c.expected);
        EXPECT_EQ(s.ps->isPlaying(), c.playingAfter);
    }
}

TEST(ParticleSystem, StopEndsEmissionAndTheLiveOnesDie) {
    ParticleScene s;
    s.ps->rateOverTime = 20;
    s.ps->startLifetime = {1.5f, 1.5f};
    s.ps->Play();
    s.driver.AdvanceFrames(60);
    ASSERT_EQ(s.ps->particleCount(), 20);
    s.ps->Stop();
    EXPECT_FALSE(s.ps->isPlaying());
    EXPECT_TRUE(s.ps->isAlive());
    s.driver.AdvanceFrames(30);  // nothing new; the oldest are 1.45 s old
    EXPECT_EQ(s.ps->particleCount(), 20);
    s.driver.AdvanceFrames(65);  // the youngest, out just before the stop, are 95 / 60 s old
    EXPECT_EQ(s.ps->particleCount(), 0);
    EXPECT_FALSE(s.ps->isAlive());

    s.ps->maxParticles = 5;
    s.ps->Emit(10);
    EXPECT_EQ(s.ps->particleCount(), 5);
    s.ps->Clear();
    EXPECT_EQ(s.ps->particleCount(), 0);
}

TEST(ParticleSystem, ParticlesMoveFallAndChangeOverLife) {
    ParticleScene s;
    ravel::Transform& t = s.ps->object().transform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({0, 90, 0});  // the cone's axis, +z, turns to +x
    s.ps->shape = ParticleSystem::Shape::Cone;
    s.ps->shapeRadius = 0;
    s.ps->coneAngle = 0;
    s.ps->startSpeed = {2, 2};
    s.ps->startLifetime = {1, 1};
    s.ps->startSize = {0.4f, 0.4f};
    s.ps->endSizeScale = 0;
    s.ps->startColor = {1, 1, 1, 1};
    s.ps->endColor = {1, 0, 0, 0};
    s.ps->gravityModifier = 1;
    s.ps->Emit(1);
    s.driver.AdvanceFrames(30);
    ASSERT_EQ(s.ps->particleCount(), 1);
    const ParticleSystem::Particle& p = s.ps->particles()[0];
    // x: 2 per second for 0.5 s. y: the speed gains 9.81/60 each frame before the
    // move, so the fall is 9.81 * (1 + 2 + ... + 30) / 3600 = 9.81 * 465 / 3600.
    EXPECT_NEAR(p.position.x, 1 + 1, 1e-4f);
    EXPECT_NEAR(p.position.y, 2 - 9.81f * 465 / 3600, 1e-3f);
    EXPECT_NEAR(p.position.z, 3, 1e-4f);
    // Halfway through its life: halfway between the colours, half its size.
    EXPECT_NEAR(p.color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.size, 0.2f, 1e-3f);
}

TEST(ParticleSystem, SphereShapeEmitsOutwardFromInsideItsRadius) {
    ParticleScene s;
    s.ps->shape = ParticleSystem::Shape::Sphere;
    s.ps->shapeRadius = 2;
    s.ps->startSpeed = {1, 3};
    s.ps->Emit(200);
    for (const ParticleSystem::Particle& p : s.ps->particles()) {
        EXPECT_LE(p.position.Length(), 2 + 1e-4f);
        const float speed = p.velocity.Length();
        EXPECT_GE(speed, 1 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
        EXPECT_GE(Vec3::Dot(p.position, p.velocity), -1e-4f);
    }
}

// Effects must never shift the street's random draws.
TEST(ParticleSystem, LeavesTheGamesRandomSourceAlone) {
    uint32_t untouched = 0;
    {
        ravel::Engine engine;
        untouched = ravel::Random::NextUInt();
    }
    ParticleScene s;
    s.ps->shape = ParticleSystem::Shape::Sphere;
    s.ps->startSpeed = {1, 5};
    s.ps->rateOverTime = 50;
    s.ps->Play();
    s.ps->Emit(20);
    s.driver.AdvanceFrames(30);
    ASSERT_GT(s.ps->particleCount(), 20);
    EXPECT_EQ(ravel::Random::NextUInt(), untouched);
}

TEST(ParticleSystem, PlaysWhenEnabledAndClearsWhenDisabled) {
    ParticleScene s;
    s.ps->playOnAwake = true;
    s.ps->rateOverTime = 60;
    s.ps->object().SetActive(false);
    s.ps->object().SetActive(true);
    EXPECT_TRUE(s.ps->isPlaying());
    s.driver.AdvanceFrames(10);
    EXPECT_EQ(s.ps->particleCount(), 10);
    s.ps->object().SetActive(false);
    EXPECT_FALSE(s.ps->isPlaying());
    EXPECT_EQ(s.ps->particleCount(), 0);
}
