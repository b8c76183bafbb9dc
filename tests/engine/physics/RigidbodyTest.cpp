#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"

using namespace ravel;

namespace {

constexpr float kStep = 0.02f;  // one Frame(kStep) runs exactly one physics step

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Rigidbody* MakeBody(Vec3 position = {}, float mass = 1, bool gravity = false) {
    Object* o = Object::Create("body");
    o->transform().SetPosition(position);
    auto* b = o->AddComponent<Rigidbody>();
    b->mass = mass;
    b->useGravity = gravity;
    return b;
}

// Adds its force in every FixedUpdate, as the game's per-step handlers do.
class Pusher : public Component {
    RAVEL_COMPONENT(Pusher)
public:
    Vec3 force;
    void FixedUpdate() override { object().GetComponent<Rigidbody>()->AddForce(force); }
};

}  // namespace

// A force added between steps changes the velocity by F * dt / m at the next step
// and is gone after it.
TEST(Rigidbody, AForceForOneStepChangesVelocityByForceTimesStepOverMass) {
    struct Case {
        Vec3 force;
        float mass;
        Vec3 deltaV;
    };
    const Case cases[] = {
        {{10, 0, 0}, 2, {0.1f, 0, 0}},          // 10 * 0.02 / 2
        {{0, 50, -5}, 0.5f, {0, 2, -0.2f}},     // 50 * 0.02 / 0.5, -5 * 0.02 / 0.5
        {{-300, 0, 0}, 3, {-2, 0, 0}},          // -300 * 0.02 / 3
    };
    for (const Case& c : cases) {
        Engine engine;
        Rigidbody* b = MakeBody({}, c.mass);
        b->velocity = {1, 0, 0};
        b->AddForce(c.force * 0.5f);  // forces add up until the step
        b->AddForce(c.force * 0.5f);
        engine.Frame(kStep);
        const Vec3 v = Vec3{1, 0, 0} + c.deltaV;
        ExpectNear(b->velocity, v);
        // Semi-implicit: the new velocity moves the body.
        ExpectNear(b->transform().position(), v * kStep);
        engine.Frame(kStep);
        ExpectNear(b->velocity, v);  // the force was cleared
    }
}

TEST(Rigidbody, ForceFromFixedUpdateCountsInTheSameStep) {
    Engine engine;
    Rigidbody* b = MakeBody({}, 4);
    b->object().AddComponent<Pusher>()->force = {0, 0, 20};
    for (int i = 0; i < 3; ++i) engine.Frame(kStep);
    ExpectNear(b->velocity, {0, 0, 0.3f});  // 3 steps of 20 * 0.02 / 4 = 0.1
}

// Turned +90 about y, the body's forward (+z) is world +x.
TEST(Rigidbody, RelativeForceIsInTheBodysOwnAxes) {
    Engine engine;
    Rigidbody* b = MakeBody();
    b->transform().SetLocalEulerAngles({0, 90, 0});
    b->AddRelativeForce({0, 0, 10});
    engine.Frame(kStep);
    ExpectNear(b->velocity, {0.2f, 0, 0});  // 10 * 0.02 / 1
}

// g = -9.81: v1 = -0.1962, y1 = v1 * 0.02 = -0.003924; v2 = -0.3924,
// y2 = y1 - 0.007848 = -0.011772.
TEST(Rigidbody, GravityIntegratesSemiImplicitly) {
    Engine engine;
    Rigidbody* falling = MakeBody({0, 0, 0}, 5, true);  // mass does not matter
    Rigidbody* floating = MakeBody({1, 0, 0}, 1, false);
    engine.Frame(kStep);
    ExpectNear(falling->velocity, {0, -0.1962f, 0});
    ExpectNear(falling->transform().position(), {0, -0.003924f, 0});
    engine.Frame(kStep);
    ExpectNear(falling->velocity, {0, -0.3924f, 0});
    ExpectNear(falling->transform().position(), {0, -0.011772f, 0});
    ExpectNear(floating->transform().position(), {1, 0, 0});
}

// On a child of a parent at (10, 0, 0) scaled 2, one step of gravity moves the
// body to world (10, -0.003924, 0): local (0, -0.001962, 0) under that scale.
TEST(Rigidbody, ABodyOnAChildMovesInWorldSpace) {
    Engine engine;
    Object* holder = Object::Create("holder");
    holder->transform().SetPosition({10, 0, 0});
    holder->transform().SetLocalScale({2, 2, 2});
    Object* o = Object::Create("body", holder);
    o->AddComponent<Rigidbody>();
    engine.Frame(kStep);
    ExpectNear(o->transform().position(), {10, -0.003924f, 0});
    ExpectNear(o->transform().localPosition(), {0, -0.001962f, 0});
}

TEST(Rigidbody, KinematicBodiesIgnoreGravityAndForcesAndKeepTheirVelocity) {
    Engine engine;
    Rigidbody* b = MakeBody({1, 2, 3}, 1, true);
    b->isKinematic = true;
    b->velocity = {4, 0, 0};
    b->AddForce({100, 100, 100});
    engine.Frame(kStep);
    ExpectNear(b->velocity, {4, 0, 0});
    ExpectNear(b->transform().position(), {1, 2, 3});
    // Made dynamic again, the dropped force does not come back.
    b->isKinematic = false;
    b->useGravity = false;
    engine.Frame(kStep);
    ExpectNear(b->velocity, {4, 0, 0});
}

// Force 100 from the origin; the body has mass 1, so dv = F * 0.02.
TEST(Rigidbody, ExplosionForceFallsOffLinearlyToTheRadius) {
    struct Case {
        const char* what;
        Vec3 position;
        float radius;
        float upwards;
        Vec3 deltaV;
    };
    const Case cases[] = {
        {"at half the radius: half the force", {5, 0, 0}, 10, 0, {1, 0, 0}},        // 50 * 0.02
        {"at the radius: nothing", {0, 0, -10}, 10, 0, {0, 0, 0}},
        {"beyond the radius: nothing", {12, 0, 0}, 10, 0, {0, 0, 0}},
        {"radius 0: full force anywhere", {0, 50, 0}, 0, 0, {0, 2, 0}},             // 100 * 0.02
        // Centre lowered to (0, -4, 0): direction (3, 4, 0) / 5; distance 3 from the
        // real centre, falloff 1 - 3/10 = 0.7, so 70 * (0.6, 0.8) * 0.02.
        {"the upwards modifier tilts the push up", {3, 0, 0}, 10, 4, {0.84f, 1.12f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Rigidbody* b = MakeBody(c.position);
        b->AddExplosionForce(100, {0, 0, 0}, c.radius, c.upwards);
        engine.Frame(kStep);
        ExpectNear(b->velocity, c.deltaV);
    }
}

TEST(Rigidbody, InactiveAndDisabledBodiesStayPut) {
    Engine engine;
    Rigidbody* inactive = MakeBody({}, 1, true);
    inactive->object().SetActive(false);
    Rigidbody* disabled = MakeBody({}, 1, true);
    disabled->SetEnabled(false);
    for (int i = 0; i < 3; ++i) engine.Frame(kStep);
    for (Rigidbody* b : {inactive, disabled}) {
        ExpectNear(b->velocity, {0, 0, 0});
        ExpectNear(b->transform().position(), {0, 0, 0});
    }
}
