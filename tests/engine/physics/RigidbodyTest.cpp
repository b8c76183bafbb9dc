#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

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
        {{10, 0, 0}, 2, {0.1f, 0, 0}},       // 10 * 0.02 / 2
        {{0, 50, -5}, 0.5f, {0, 2, -0.2f}},  // 50 * 0.02 / 0.5, -5 * 0.02 / 0.5
        {{-300, 0, 0}, 3, {-2, 0, 0}},       // -300 * 0.02 / 3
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
        {"at half the radius: half the force", {5, 0, 0}, 10, 0, {1, 0, 0}},  // 50 * 0.02
        {"at the radius: nothing", {0, 0, -10}, 10, 0, {0, 0, 0}},
        {"beyond the radius: nothing", {12, 0, 0}, 10, 0, {0, 0, 0}},
        {"radius 0: full force anywhere", {0, 50, 0}, 0, 0, {0, 2, 0}},  // 100 * 0.02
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

namespace {

// The tilt away from upright, in degrees, as the z angle reads: 0..180 either way.
float ZTilt(const Transform& t) {
    const float z = t.localEulerAngles().z;
    return z > 180 ? 360 - z : z;
}

}  // namespace

// A unit box (mass 1) has the moment 1/6 about each axis, a ball of radius 1 and
// mass 2 has 0.8, a body without a collider 0.1 per unit of mass. One step's
// torque gives the spin torque * 0.02 / moment, less the drag of one step
// (1 - 0.05 * 0.02 = 0.999), and turns the body by spin * 0.02 radians.
TEST(Rigidbody, TorquesAndOffCentreForcesSpinTheBody) {
    struct Case {
        const char* what;
        void (*apply)(Rigidbody&);
        float mass;
        bool ball;  // else a unit box
        Vec3 spin;  // radians per second after one step
        Vec3 velocity;
    };
    const float box = 6 * 0.02f * 0.999f;  // spin per unit of torque on the unit box
    const Case cases[] = {
        {"a torque",
         [](Rigidbody& b) {
             b.AddTorque({0, 0, 1});
         },
         1,
         false,
         {0, 0, box},
         {}},
        {"a force at a point beside it",
         [](Rigidbody& b) {
             b.AddForceAtPosition({0, 1, 0}, {1, 0, 0});
         },
         1,
         false,
         {0, 0, box},
         {0, 0.02f, 0}},
        // Turned 90 about y its own +x is world -z.
        {"a torque about its own axes",
         [](Rigidbody& b) {
             b.transform().SetLocalEulerAngles({0, 90, 0});
             b.AddRelativeTorque({2, 0, 0});
         },
         1,
         false,
         {0, 0, -2 * box},
         {}},
        {"a ball",
         [](Rigidbody& b) {
             b.AddTorque({0, 1, 0});
         },
         2,
         true,
         {0, 0.025f * 0.999f, 0},
         {}},
        {"no collider",
         [](Rigidbody& b) {
             Destroy(b.object().GetComponent<Collider>());
             b.AddTorque({1, 0, 0});
         },
         1,
         false,
         {0.2f * 0.999f, 0, 0},
         {}},
        {"frozen rotation: nothing",
         [](Rigidbody& b) {
             b.freezeRotation = true;
             b.AddTorque({0, 0, 1});
         },
         1,
         false,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Rigidbody* b = MakeBody({}, c.mass);
        if (c.ball) b->object().AddComponent<SphereCollider>()->radius = 1;
        else b->object().AddComponent<BoxCollider>();
        c.apply(*b);
        const Vec3 start = b->transform().eulerAngles();
        engine.Frame(kStep);
        ExpectNear(b->angularVelocity, c.spin, 1e-4f);
        ExpectNear(b->velocity, c.velocity);
        // It turned by spin * dt about the spin's axis.
        const Vec3 turned = Mat4::RotationEuler(b->transform().eulerAngles()).MultiplyVector({1, 1, 1});
        const Vec3 expected = Mat4::RotationEuler(start).MultiplyVector({1, 1, 1});
        const float angle = c.spin.Length() * kStep;
        const Vec3 axis = c.spin.Normalized();
        const Vec3 rotated = expected * std::cos(angle) + Vec3::Cross(axis, expected) * std::sin(angle) +
                             axis * (Vec3::Dot(axis, expected) * (1 - std::cos(angle)));
        ExpectNear(turned, rotated, 1e-4f);
    }
}

// Spinning half a turn a second about y (no drag) for 1.5 s reads 270 on y, with
// no error gathered over the 75 steps; set back by the game, it turns on from there.
TEST(Rigidbody, ASpinTurnsTheTransformWithoutDrift) {
    Engine engine;
    Rigidbody* b = MakeBody();
    b->angularDrag = 0;
    b->angularVelocity = {0, 3.14159265f, 0};
    for (int i = 0; i < 75; ++i) engine.Frame(kStep);
    ExpectNear(b->transform().localEulerAngles(), {0, 270, 0}, 1e-3f);
    b->transform().SetLocalEulerAngles({0, 0, 0});
    engine.Frame(kStep);
    ExpectNear(b->transform().localEulerAngles(), {0, 3.6f, 0}, 1e-3f);
}

// A unit crate (mass 1) resting on a ground slab whose top is y = 0, blown by
// an explosion of full force (radius 0) from the centre given.
TEST(Rigidbody, ExplosionsTipCratesOverWhenOffCentre) {
    struct Case {
        const char* what;
        Vec3 centre;
        float upwards;
        float force;
        bool frozen;
        bool tipped;
    };
    const Case cases[] = {
        {"beside its foot: knocked over", {-1, 0, 0}, 0, 300, false, true},
        {"beside it, pushing up: knocked over", {-1.5f, 0.5f, 0}, 1, 300, false, true},
        {"right under it: lifted, not turned", {0, -0.2f, 0}, 0, 300, false, false},
        {"frozen rotation: pushed, stays upright", {-1, 0, 0}, 0, 300, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Object* ground = Object::Create("ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {40, 1, 40};
        Rigidbody* crate = MakeBody({0, 0.5f, 0}, 1, true);
        crate->freezeRotation = c.frozen;
        crate->object().AddComponent<BoxCollider>();
        engine.Frame(kStep);  // settle on the ground

        crate->AddExplosionForce(c.force, c.centre, 0, c.upwards);
        float most = 0, highest = 0;
        for (int i = 0; i < 150; ++i) {
            engine.Frame(kStep);
            most = std::max(most, ZTilt(crate->transform()));
            highest = std::max(highest, crate->transform().position().y);
        }
        if (c.tipped) EXPECT_GT(most, 80);
        else EXPECT_EQ(most, 0);
        EXPECT_GT(highest, 0.6f);
        // Then at rest on a face, without rocking (it slides on: there is no friction).
        EXPECT_EQ(crate->angularVelocity, Vec3{});
        const Vec3 euler = crate->transform().localEulerAngles();
        for (int i = 0; i < 20; ++i) engine.Frame(kStep);
        EXPECT_EQ(crate->transform().localEulerAngles(), euler);
        EXPECT_NEAR(crate->transform().position().y, 0.5f, 3e-3f);
    }
}
