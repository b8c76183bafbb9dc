#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace ravel;

namespace {

// A box mesh 2 wide, 2 high and 4 deep standing on its object's origin: its
// bounds run x -1..1, y 0..2, z -2..2.
std::shared_ptr<const Mesh> StandingBox(Vec3 size = {2, 2, 4}) {
    Mesh m = MeshBuilder::Box(size);
    for (Vec3& p : m.positions) p.y += size.y / 2;
    m.MarkChanged();
    return std::make_shared<const Mesh>(std::move(m));
}

}  // namespace

// The mesh's object stands at z = 10; a ray along +z at height 1 from z = 0
// meets the bounds' front face at z = 8 (distance 8) unless a case moves it.
// The collider wakes before the renderer has a mesh, as the game's builders may.
TEST(MeshCollider, RaysHitTheMeshesBoundingBox) {
    struct Case {
        const char* what;
        void (*arrange)(Object&);
        float distance;  // 0: a miss
    };
    const Case cases[] = {
        {"the renderer's mesh", [](Object& o) { o.GetComponent<MeshRenderer>()->mesh = StandingBox(); }, 8},
        // 8 deep: the front face at 10 - 4 = 6.
        {"its own mesh before the renderer's",
         [](Object& o) {
             o.GetComponent<MeshRenderer>()->mesh = StandingBox();
             o.GetComponent<MeshCollider>()->sharedMesh = StandingBox({2, 2, 8});
         },
         6},
        // Scaled 2 on z: the front face at 10 - 4 = 6; scaled 0.4 on y its top is at
        // 0.8, under the ray.
        {"scaled in depth",
         [](Object& o) {
             o.GetComponent<MeshRenderer>()->mesh = StandingBox();
             o.transform().SetLocalScale({1, 1, 2});
         },
         6},
        {"scaled low: passed over",
         [](Object& o) {
             o.GetComponent<MeshRenderer>()->mesh = StandingBox();
             o.transform().SetLocalScale({1, 0.4f, 1});
         },
         0},
        // Turned 90 about y the 4-deep box lies across the ray: front face at 10 - 1 = 9.
        {"turned",
         [](Object& o) {
             o.GetComponent<MeshRenderer>()->mesh = StandingBox();
             o.transform().SetLocalEulerAngles({0, 90, 0});
         },
         9},
        {"no mesh at all: nothing to hit", [](Object&) {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Object* o = Object::Create("prop");
        o->transform().SetPosition({0, 0, 10});
        o->AddComponent<MeshRenderer>();
        o->AddComponent<MeshCollider>();
        c.arrange(*o);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(Ray({0, 1, 0}, {0, 0, 1}), hit), c.distance > 0);
        if (c.distance == 0) continue;
        EXPECT_EQ(hit.object, o);
        EXPECT_FLOAT_EQ(hit.distance, c.distance);
    }
}

// A mesh collider as a trigger zone, the mesh's box x -1..1: a kinematic body
// moved into it enters, and the ground under a dropped crate holds it up.
TEST(MeshCollider, TriggersAndHoldsLikeABox) {
    Engine engine;
    std::vector<std::string> journal;
    Object* zone = Object::Create("zone");
    zone->AddComponent<MeshRenderer>()->mesh = StandingBox();
    zone->AddComponent<MeshCollider>()->isTrigger = true;
    auto* recorder = zone->AddComponent<test::ContactRecorder>();
    recorder->label = "zone";
    recorder->journal = &journal;

    Object* mover = Object::Create("mover");
    mover->transform().SetPosition({-3, 1, 0});
    mover->AddComponent<BoxCollider>();
    mover->AddComponent<Rigidbody>()->isKinematic = true;
    engine.Frame(0.02f);
    EXPECT_TRUE(journal.empty());
    mover->transform().SetPosition({-1, 1, 0});
    engine.Frame(0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"zone.Enter(mover)"});

    // A solid one: the top of the bounds (y = 2) catches a falling crate.
    Object* slab = Object::Create("slab");
    slab->transform().SetPosition({10, 0, 0});
    slab->AddComponent<MeshCollider>()->sharedMesh = StandingBox();
    Object* crate = Object::Create("crate");
    crate->transform().SetPosition({10, 3, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    for (int i = 0; i < 60; ++i) engine.Frame(0.02f);
    EXPECT_NEAR(crate->transform().position().y, 2.5f, 1e-3f);
}
