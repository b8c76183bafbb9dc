#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace ravel;
using test::ContactRecorder;

namespace {

constexpr float kStep = 0.02f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

ContactRecorder* Record(Object* o, std::vector<std::string>& journal) {
    auto* r = o->AddComponent<ContactRecorder>();
    r->label = o->name;
    r->journal = &journal;
    return r;
}

// A static ground slab whose top is y = 0, 10 wide.
Object* MakeGround() {
    Object* ground = Object::Create("ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {10, 1, 10};
    return ground;
}

Rigidbody* MakeBody(const char* name, Vec3 position, Vec3 velocity, float mass = 1) {
    Object* o = Object::Create(name);
    o->transform().SetPosition(position);
    auto* b = o->AddComponent<Rigidbody>();
    b->useGravity = false;
    b->velocity = velocity;
    b->mass = mass;
    return b;
}

}  // namespace

// A unit box or a sphere of radius 0.5 comes down at 1 unit/s from 0.505 above
// the ground: after one step its centre is at 0.485, 0.015 into the ground. The
// first contact point is the middle of that overlap, at y = -0.0075, under the
// body's centre.
TEST(Collision, ContactBeginsOnceWithItsFirstPointAndTheBodyIsPushedOut) {
    struct Case {
        const char* what;
        bool sphere;
        bool crateFirst;  // created before the ground, so its side is told first
        Vec3 start;
    };
    const Case cases[] = {
        {"a box", false, false, {2, 0.505f, 0}},
        {"a box created before the ground", false, true, {2, 0.505f, 0}},
        {"a sphere", true, false, {1, 0.505f, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        std::vector<std::string> journal;
        auto makeCrate = [&c] {
            Rigidbody* b = MakeBody("crate", c.start, {0, -1, 0});
            if (c.sphere) b->object().AddComponent<SphereCollider>();
            else b->object().AddComponent<BoxCollider>();
            return b;
        };
        Rigidbody* body = c.crateFirst ? makeCrate() : nullptr;
        Object* ground = MakeGround();
        if (!body) body = makeCrate();
        Object* crate = &body->object();
        ContactRecorder* groundSide = Record(ground, journal);
        ContactRecorder* crateSide = Record(crate, journal);

        engine.Frame(kStep);
        const std::vector<std::string> groundFirst{"ground.Collision(crate)", "crate.Collision(ground)"};
        const std::vector<std::string> crateFirst{"crate.Collision(ground)", "ground.Collision(crate)"};
        EXPECT_EQ(journal, c.crateFirst ? crateFirst : groundFirst);
        const Vec3 point{c.start.x, -0.0075f, c.start.z};

        const Collision& toCrate = crateSide->lastCollision;
        EXPECT_EQ(toCrate.collider, ground->GetComponent<Collider>());
        EXPECT_EQ(toCrate.rigidbody, nullptr);
        EXPECT_EQ(toCrate.object, ground);
        ExpectNear(toCrate.point, point);
        ExpectNear(toCrate.normal, {0, 1, 0});            // from the ground towards the crate
        ExpectNear(toCrate.relativeVelocity, {0, 1, 0});  // 0 - (0, -1, 0)

        const Collision& toGround = groundSide->lastCollision;
        EXPECT_EQ(toGround.collider, crate->GetComponent<Collider>());
        EXPECT_EQ(toGround.rigidbody, body);
        ExpectNear(toGround.point, point);
        ExpectNear(toGround.normal, {0, -1, 0});
        ExpectNear(toGround.relativeVelocity, {0, -1, 0});

        // Pushed back onto the ground's top, its downward speed gone.
        ExpectNear(crate->transform().position(), {c.start.x, 0.5f, c.start.z});
        ExpectNear(body->velocity, {0, 0, 0});

        // Resting under gravity it stays on the ground and the contact does not begin again.
        body->useGravity = true;
        for (int i = 0; i < 30; ++i) engine.Frame(kStep);
        EXPECT_EQ(crateSide->collisions, 1);
        EXPECT_NEAR(crate->transform().position().y, 0.5f, 1e-4f);

        // Nor when it jitters by less than the contact slop (0.001) around the top.
        body->useGravity = false;
        body->velocity = {};
        for (const float dy : {0.0005f, -0.0005f, 0.0008f, -0.0002f}) {
            crate->transform().SetPosition({c.start.x, 0.5f + dy, c.start.z});
            engine.Frame(kStep);
        }
        EXPECT_EQ(crateSide->collisions, 1);
    }
}

// A kinematic box at x = -0.9 (reaching -0.4) and a dynamic unit box at 0 moving
// at (-1, 0, 0.5): after the step's integration the dynamic box is at
// (-0.02, 0, 0.01), 0.12 into the kinematic one. It is pushed out along +x to
// x = 0.1 and loses its x speed; its z speed, along the contact, stays. (Its
// rotation is frozen: the faces meet 0.01 off its centre, which would turn it a
// little and keep a little of the x speed.)
TEST(Collision, AKinematicBodyPushesADynamicOneAndStaysPut) {
    Engine engine;
    std::vector<std::string> journal;
    Rigidbody* wall = MakeBody("wall", {-0.9f, 0, 0}, {});
    wall->isKinematic = true;
    wall->object().AddComponent<BoxCollider>();
    Rigidbody* crate = MakeBody("crate", {0, 0, 0}, {-1, 0, 0.5f});
    crate->freezeRotation = true;
    crate->object().AddComponent<BoxCollider>();
    Record(&crate->object(), journal);

    engine.Frame(kStep);
    ExpectNear(crate->transform().position(), {0.1f, 0, 0.01f});
    ExpectNear(crate->velocity, {0, 0, 0.5f});
    ExpectNear(wall->transform().position(), {-0.9f, 0, 0});
    EXPECT_EQ(journal, std::vector<std::string>{"crate.Collision(wall)"});
}

// Masses 1 and 3 meeting head on at 2 and -2: after integration they are at 0.04
// and 0.97, overlapping by 0.07. The push is shared by inverse mass, 3/4 and 1/4:
// -0.0525 and +0.0175. The closing speed 4 is removed by an impulse of
// 4 / (1 + 1/3) = 3, leaving both at -1 (momentum 2 - 6 = -4 kept).
TEST(Collision, TwoDynamicBodiesShareThePushByMass) {
    Engine engine;
    Rigidbody* light = MakeBody("light", {0, 0, 0}, {2, 0, 0}, 1);
    light->object().AddComponent<BoxCollider>();
    Rigidbody* heavy = MakeBody("heavy", {1.01f, 0, 0}, {-2, 0, 0}, 3);
    heavy->object().AddComponent<BoxCollider>();
    engine.Frame(kStep);
    ExpectNear(light->transform().position(), {-0.0125f, 0, 0});
    ExpectNear(heavy->transform().position(), {0.9875f, 0, 0});
    ExpectNear(light->velocity, {-1, 0, 0});
    ExpectNear(heavy->velocity, {-1, 0, 0});
}

TEST(Collision, AnIgnoredLayerPairFallsThrough) {
    Engine engine;
    std::vector<std::string> journal;
    Object* ground = MakeGround();
    ground->SetLayer(9);
    Record(ground, journal);
    Rigidbody* body = MakeBody("crate", {0, 0.505f, 0}, {0, -1, 0});
    body->object().SetLayer(8);
    body->object().AddComponent<BoxCollider>();
    engine.physics().IgnoreLayerCollision(8, 9);
    engine.Frame(kStep);
    EXPECT_TRUE(journal.empty());
    ExpectNear(body->transform().position(), {0, 0.485f, 0});
    ExpectNear(body->velocity, {0, -1, 0});
}

// A unit box turned on the ground settles with its lowest point on the ground's
// top and does not drift sideways: turned about y its bottom is still a face
// (rests at 0.5); turned 45 degrees about z it stands on an edge, half its
// diagonal, sqrt(2) / 2 = 0.70711, above the ground.
TEST(Collision, TurnedBoxesRestOnTheirLowestPoint) {
    struct Case {
        Vec3 euler;
        float restHeight;
    };
    const Case cases[] = {{{0, 45, 0}, 0.5f}, {{0, 0, 45}, 0.70711f}, {{0, 30, 0}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turned " << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        Engine engine;
        MakeGround();
        Rigidbody* body = MakeBody("crate", {1, c.restHeight + 0.01f, 2}, {});
        body->useGravity = true;
        body->transform().SetLocalEulerAngles(c.euler);
        body->object().AddComponent<BoxCollider>();
        for (int i = 0; i < 30; ++i) engine.Frame(kStep);
        ExpectNear(body->transform().position(), {1, c.restHeight, 2}, 1e-4f);
    }
}
