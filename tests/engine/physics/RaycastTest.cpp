#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace ravel;

namespace {

Object* MakeBox(const char* name, Vec3 position, Object* parent = nullptr) {
    Object* o = Object::Create(name, parent);
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider>()->size = {2, 2, 2};
    return o;
}

void MakeUnitSphere(Object& o) {
    Destroy(o.GetComponent<BoxCollider>());
    o.AddComponent<SphereCollider>()->radius = 1;
}

}  // namespace

// Two boxes of size 2 on the z axis, "near" at z = 5 (faces at 4 and 6) and "far"
// at z = 10 (faces at 9 and 11); the ray starts at z = -10 looking along +z
// unless a case says otherwise.
TEST(Raycast, NearestHitOrMiss) {
    struct Case {
        const char* what;
        void (*arrange)(Object& near);
        Vec3 origin;
        Vec3 direction;
        const char* hitName;  // null: a miss
        float distance;
        Vec3 point;
        Vec3 normal;
    };
    const Vec3 start{0, 0, -10}, ahead{0, 0, 1};
    const Case cases[] = {
        {"the nearer of two boxes", [](Object&) {}, start, ahead, "near", 14, {0, 0, 4}, {0, 0, -1}},
        {"a direction that is not unit length", [](Object&) {}, start, {0, 0, 3}, "near", 14, {0, 0, 4}, {0, 0, -1}},
        {"off the axis", [](Object&) {}, {0.5f, -0.5f, -10}, ahead, "near", 14, {0.5f, -0.5f, 4}, {0, 0, -1}},
        {"looking away: a miss", [](Object&) {}, start, {0, 0, -1}, nullptr, 0, {}, {}},
        {"passing beside both: a miss", [](Object&) {}, {1.5f, 0, -10}, ahead, nullptr, 0, {}, {}},
        {"layer 2 is skipped", [](Object& n) { n.SetLayer(2); }, start, ahead, "far", 19, {0, 0, 9}, {0, 0, -1}},
        {"other layers are hit", [](Object& n) { n.SetLayer(31); }, start, ahead, "near", 14, {0, 0, 4}, {0, 0, -1}},
        {"a trigger is hit",
         [](Object& n) { n.GetComponent<BoxCollider>()->isTrigger = true; },
         start,
         ahead,
         "near",
         14,
         {0, 0, 4},
         {0, 0, -1}},
        {"a disabled collider is not",
         [](Object& n) { n.GetComponent<BoxCollider>()->SetEnabled(false); },
         start,
         ahead,
         "far",
         19,
         {0, 0, 9},
         {0, 0, -1}},
        {"an inactive object is not",
         [](Object& n) { n.SetActive(false); },
         start,
         ahead,
         "far",
         19,
         {0, 0, 9},
         {0, 0, -1}},
        {"a destroyed object is not", [](Object& n) { Destroy(&n); }, start, ahead, "far", 19, {0, 0, 9}, {0, 0, -1}},
        {"from inside the near box: its own walls are not hit",
         [](Object&) {},
         {0, 0, 5},
         ahead,
         "far",
         4,
         {0, 0, 9},
         {0, 0, -1}},
        // Scale 4 on z: half depth 1 * 4 = 4, front face at 5 - 4 = 1.
        {"a scaled box",
         [](Object& n) {
             n.transform().SetLocalScale({1, 1, 4});
         },
         start,
         ahead,
         "near",
         11,
         {0, 0, 1},
         {0, 0, -1}},
        // Radius 1 scaled by the largest axis, 3: front at 5 - 3 = 2.
        {"a sphere scaled by its largest axis",
         [](Object& n) {
             MakeUnitSphere(n);
             n.transform().SetLocalScale({1, 3, 2});
         },
         start,
         ahead,
         "near",
         12,
         {0, 0, 2},
         {0, 0, -1}},
        {"from inside a sphere: it is not hit",
         [](Object& n) { MakeUnitSphere(n); },
         {0, 0, 4.5f},
         ahead,
         "far",
         4.5f,
         {0, 0, 9},
         {0, 0, -1}},
        // From the side: the ray along -x at z = 5 meets near's +x face at x = 1.
        {"a box's side face", [](Object&) {}, {10, 0, 5}, {-1, 0, 0}, "near", 9, {1, 0, 5}, {1, 0, 0}},
        // A box placed through its parent: the parent at z = 2 moves it to z = 7.
        {"a child box",
         [](Object& n) {
             n.SetParent(Object::Create("holder"));
             n.parent()->transform().SetPosition({0, 0, 2});
         },
         start,
         ahead,
         "near",
         16,
         {0, 0, 6},
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Object* near = MakeBox("near", {0, 0, 5});
        Object* far = MakeBox("far", {0, 0, 10});
        far->AddComponent<Rigidbody>()->isKinematic = true;
        c.arrange(*near);

        RaycastHit hit;
        hit.point = {7, 7, 7};  // a miss must reset it
        const bool found = Physics::Raycast(Ray(c.origin, c.direction), hit);
        ASSERT_EQ(found, c.hitName != nullptr);
        EXPECT_EQ(hit.point, c.point);
        if (!found) {
            EXPECT_EQ(hit.collider, nullptr);
            continue;
        }
        EXPECT_EQ(hit.object->name, c.hitName);
        EXPECT_EQ(hit.collider, hit.object->GetComponent<Collider>());
        EXPECT_EQ(hit.rigidbody, hit.object->GetComponent<Rigidbody>());  // far has one, near not
        EXPECT_FLOAT_EQ(hit.distance, c.distance);
        EXPECT_EQ(hit.normal, c.normal);
    }
}

TEST(Raycast, MaxDistanceAndLayerMask) {
    Engine engine;
    MakeBox("near", {0, 0, 5});
    MakeBox("far", {0, 0, 10})->SetLayer(2);
    const Ray ray({0, 0, -10}, {0, 0, 1});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(ray, hit, 13.9f));  // near's face is 14 away
    EXPECT_TRUE(Physics::Raycast(ray, hit, 14));
    // Only layer 2 asked for: the far box, 19 away.
    ASSERT_TRUE(Physics::Raycast(ray, hit, INFINITY, 1u << 2));
    EXPECT_EQ(hit.object->name, "far");
    EXPECT_FLOAT_EQ(hit.distance, 19);
}

TEST(Raycast, TemplatesAreNotHitButTheirCopiesAre) {
    Engine engine;
    Object* original = MakeBox("crate", {0, 0, 5}, &engine.world().templateRoot());
    const Ray ray({0, 0, -10}, {0, 0, 1});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    Object* copy = Instantiate(*original);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.object, copy);
    EXPECT_FLOAT_EQ(hit.distance, 14);
}

// The box of size 2 at z = 5 turned 45 degrees about y: its front corner is at
// z = 5 - sqrt(2), and its front-right face runs from there to (sqrt(2), 5), so at
// x = 0.5 it is met at z = 5 - sqrt(2) + 0.5 = 4.08579, with the normal
// (sin 45, 0, -cos 45).
TEST(Raycast, ATurnedBoxIsHitOnItsTurnedFace) {
    Engine engine;
    Object* box = MakeBox("turned", {0, 0, 5});
    box->transform().SetLocalEulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0, -10}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 14.08579f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.08579f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 0.70711f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -0.70711f, 1e-4f);
}

namespace {

// The nearest hit over every collider placed afresh: what a ray cast must find.
bool CastByHand(const std::vector<Collider*>& colliders, const Ray& ray, float& distance, Collider*& found) {
    found = nullptr;
    distance = INFINITY;
    Ray unit = ray;
    unit.direction = ray.direction.Normalized();
    for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled() || c->object().layer() == Physics::kIgnoreRaycastLayer) continue;
        float d;
        Vec3 n;
        if (c->WorldShape().Raycast(unit, d, n) && d < distance) {
            distance = d;
            found = c;
        }
    }
    return found != nullptr;
}

}  // namespace

// A street of statics (some wide, some turned, a sphere or two, some on layer 2)
// and falling, tumbling bodies, with colliders switched off, destroyed and added
// between steps: a fan of rays finds what a search of every collider finds.
TEST(Raycast, FindsWhatASearchOfEveryColliderFinds) {
    Engine engine;
    std::vector<Collider*> colliders;
    Object* road = Object::Create("road");
    road->transform().SetPosition({0, -0.5f, 40});
    road->AddComponent<BoxCollider>()->size = {30, 1, 120};
    colliders.push_back(road->GetComponent<Collider>());
    for (int i = 0; i < 60; ++i) {
        Object* o = Object::Create("static");
        o->transform().SetPosition(
            {static_cast<float>(i % 7) * 3 - 9, static_cast<float>(i % 3), 2.0f * static_cast<float>(i)});
        o->transform().SetLocalEulerAngles(
            {0, static_cast<float>(i * 23 % 90), static_cast<float>(i % 5 == 0 ? 30 : 0)});
        if (i % 9 == 0) o->AddComponent<SphereCollider>()->radius = 0.8f;
        else
            o->AddComponent<BoxCollider>()->size = {1 + static_cast<float>(i % 4), 1.5f,
                                                    0.5f + static_cast<float>(i % 3)};
        if (i % 11 == 0) o->SetLayer(Physics::kIgnoreRaycastLayer);
        colliders.push_back(o->GetComponent<Collider>());
    }
    std::vector<Rigidbody*> bodies;
    auto addBody = [&](int i) {
        Object* o = Object::Create("body");
        o->transform().SetPosition(
            {static_cast<float>(i % 6) * 2 - 6, 2 + static_cast<float>(i % 4), 3.0f * static_cast<float>(i % 30)});
        o->AddComponent<BoxCollider>()->size = {0.6f, 1.8f, 0.6f};
        Rigidbody* b = o->AddComponent<Rigidbody>();
        b->angularVelocity = {0.5f * static_cast<float>(i % 3), 1, 0};
        b->isKinematic = i % 7 == 0;
        colliders.push_back(o->GetComponent<Collider>());
        bodies.push_back(b);
    };
    for (int i = 0; i < 40; ++i) addBody(i);

    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        int hits = 0;
        for (int i = 0; i < 200; ++i) {
            const Vec3 eye{static_cast<float>(i % 5) * 4 - 8, 1 + static_cast<float>(i % 4), -15};
            const Vec3 target{static_cast<float>(i % 13) - 6, static_cast<float>(i % 3), static_cast<float>(i) * 0.6f};
            const Ray ray(eye, target - eye);
            float expected;
            Collider* expectedCollider;
            RaycastHit hit;
            ASSERT_EQ(Physics::Raycast(ray, hit), CastByHand(colliders, ray, expected, expectedCollider))
                << "ray " << i;
            EXPECT_EQ(hit.collider, expectedCollider) << "ray " << i;
            if (hit.collider) {
                EXPECT_FLOAT_EQ(hit.distance, expected) << "ray " << i;
                ++hits;
            }
        }
        EXPECT_GT(hits, 100);  // the fan meets the street more often than not
    };
    compare("before any step");
    for (int step = 0; step < 40; ++step) {
        engine.Frame(0.02f);
        if (step % 10 == 0) compare("after a step");
        if (step == 15) {
            colliders[5]->SetEnabled(false);
            bodies[3]->object().SetActive(false);
            for (Collider* gone : {bodies[4]->object().GetComponent<Collider>(), colliders[7]}) {
                Destroy(&gone->object());
                std::erase(colliders, gone);
            }
            addBody(41);
            compare("changed since the step");
        }
    }
}
