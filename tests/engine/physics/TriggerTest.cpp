#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody.h"

using namespace ravel;
using test::ContactRecorder;

namespace {

using Journal = std::vector<std::string>;

constexpr float kStep = 0.02f;

struct Scene {
    Object* zone = nullptr;
    Object* mover = nullptr;
    Rigidbody* body = nullptr;
};

// A trigger box of size 2 at the origin (x in -1..1), then a unit box with a body
// at x = startX; each object records into the journal under its name.
Scene MakeZoneAndMover(Journal& journal, float startX, bool kinematic) {
    Scene s;
    s.zone = Object::Create("zone");
    auto* zc = s.zone->AddComponent<BoxCollider>();
    zc->size = {2, 2, 2};
    zc->isTrigger = true;
    s.mover = Object::Create("mover");
    s.mover->transform().SetPosition({startX, 0, 0});
    s.mover->AddComponent<BoxCollider>();
    s.body = s.mover->AddComponent<Rigidbody>();
    s.body->isKinematic = kinematic;
    s.body->useGravity = false;
    for (Object* o : {s.zone, s.mover}) {
        auto* r = o->AddComponent<ContactRecorder>();
        r->label = o->name;
        r->journal = &journal;
    }
    return s;
}

// One frame of one physics step; returns what it recorded.
Journal StepOnce(Engine& engine, Journal& journal) {
    journal.clear();
    engine.Frame(kStep);
    return journal;
}

}  // namespace

// The mover (half width 0.5) overlaps the zone (-1..1) while its centre is in
// (-1.5, 1.5). It starts at -2.25 and moves 0.5 a step, so after step k it is at
// -2.25 + 0.5k: outside at k = 1, inside for k = 2..7, outside again at k = 8.
TEST(Trigger, EnterStayExitInOrderAsABodyPassesThrough) {
    const Journal enter = {"zone.Enter(mover)", "mover.Enter(zone)"};
    const Journal stay = {"zone.Stay(mover)", "mover.Stay(zone)"};
    const Journal exit = {"zone.Exit(mover)", "mover.Exit(zone)"};
    const std::vector<Journal> expected = {{}, enter, stay, stay, stay, stay, stay, exit, {}};

    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic, moved by its position" : "dynamic, moved by its velocity");
        Engine engine;
        Journal journal;
        Scene s = MakeZoneAndMover(journal, -2.25f, kinematic);
        if (!kinematic) s.body->velocity = {25, 0, 0};  // 25 * 0.02 = 0.5 a step
        for (size_t k = 1; k <= expected.size(); ++k) {
            if (kinematic) s.mover->transform().SetPosition({-2.25f + 0.5f * static_cast<float>(k), 0, 0});
            EXPECT_EQ(StepOnce(engine, journal), expected[k - 1]) << "step " << k;
        }
        // A trigger never pushes: the dynamic mover kept its speed all the way.
        EXPECT_FLOAT_EQ(s.mover->transform().position().x, 2.25f);
        EXPECT_FLOAT_EQ(s.body->velocity.x, kinematic ? 0.0f : 25.0f);
    }
}

// Who is told about a zone overlapping a mover that sits inside it from the start.
TEST(Trigger, WhoHearsOfAnOverlap) {
    struct Case {
        const char* what;
        void (*arrange)(Scene&, Journal&);
        Journal expected;  // on the first step
    };
    const Case cases[] = {
        {"both sides, each told of the other", [](Scene&, Journal&) {}, {"zone.Enter(mover)", "mover.Enter(zone)"}},
        {"no body on either side: nothing", [](Scene& s, Journal&) { Destroy(s.body); }, {}},
        {"a disabled component is not told",
         [](Scene& s, Journal&) { s.zone->GetComponent<ContactRecorder>()->SetEnabled(false); },
         {"mover.Enter(zone)"}},
        {"a disabled trigger does not count",
         [](Scene& s, Journal&) { s.zone->GetComponent<BoxCollider>()->SetEnabled(false); },
         {}},
        {"an ignored layer pair does not trigger",
         [](Scene& s, Journal&) {
             s.zone->SetLayer(8);
             s.mover->SetLayer(9);
             Engine::Current().physics().IgnoreLayerCollision(9, 8);
         },
         {}},
        {"a collider on a child of the body: the child and the body's object",
         [](Scene& s, Journal& j) {
             // The mover's own box goes; a hitbox child carries the shape instead.
             Destroy(s.mover->GetComponent<BoxCollider>());
             Object* hitbox = Object::Create("hitbox", s.mover);
             hitbox->AddComponent<BoxCollider>();
             auto* r = hitbox->AddComponent<ContactRecorder>();
             r->label = "hitbox";
             r->journal = &j;
         },
         {"zone.Enter(hitbox)", "hitbox.Enter(zone)", "mover.Enter(zone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Journal journal;
        Scene s = MakeZoneAndMover(journal, 0.5f, true);
        c.arrange(s, journal);
        EXPECT_EQ(StepOnce(engine, journal), c.expected);
    }
}

TEST(Trigger, IgnoredLayerPairsAreSymmetricAndCanBeSwitchedBack) {
    Engine engine;
    PhysicsWorld& physics = engine.physics();
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(8, 9));
    physics.IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(8, 8));
    physics.IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(8, 9));
}

namespace {

// Destroys itself, or its whole object, on its first trigger enter.
class SelfDestructor : public Component {
    RAVEL_COMPONENT(SelfDestructor)
public:
    bool wholeObject = false;
    Journal* journal = nullptr;
    void OnTriggerEnter(Collider&) override {
        journal->push_back("destructor.Enter");
        if (wholeObject) Destroy(&object());
        else Destroy(this);
    }
    void OnTriggerStay(Collider&) override { journal->push_back("destructor.Stay"); }
    void OnDestroy() override { journal->push_back("destructor.OnDestroy"); }
};

}  // namespace

// The mover sits inside the zone from the first step. Its destructor component
// (created before its recorder) removes itself or the mover in its OnTriggerEnter.
TEST(Trigger, DestroyedInItsOwnEnterIsNeverCalledAgain) {
    struct Case {
        const char* what;
        bool wholeObject;
        std::vector<Journal> expected;  // per step
    };
    const Case cases[] = {
        {"the component alone: the overlap goes on without it",
         false,
         {{"zone.Enter(mover)", "destructor.Enter", "mover.Enter(zone)", "destructor.OnDestroy"},
          {"zone.Stay(mover)", "mover.Stay(zone)"},
          {"zone.Stay(mover)", "mover.Stay(zone)"}}},
        // The whole object (and its collider) goes: the pair's remaining callbacks still
        // run, the mover's recorder included, then the pair is dropped without an exit.
        {"its object: the pair ends without an exit",
         true,
         {{"zone.Enter(mover)", "destructor.Enter", "mover.Enter(zone)", "destructor.OnDestroy"}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Journal journal;
        Object* zone = Object::Create("zone");
        auto* zc = zone->AddComponent<BoxCollider>();
        zc->size = {2, 2, 2};
        zc->isTrigger = true;
        auto* zr = zone->AddComponent<ContactRecorder>();
        zr->label = "zone";
        zr->journal = &journal;
        Object* mover = Object::Create("mover");
        mover->AddComponent<BoxCollider>();
        mover->AddComponent<Rigidbody>()->isKinematic = true;
        auto* d = mover->AddComponent<SelfDestructor>();
        d->wholeObject = c.wholeObject;
        d->journal = &journal;
        auto* mr = mover->AddComponent<ContactRecorder>();
        mr->label = "mover";
        mr->journal = &journal;

        for (size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(StepOnce(engine, journal), c.expected[k]) << "step " << k + 1;
    }
}

namespace {

// Destroys the other side's object when it hears of the pair.
class OtherDestroyer : public Component {
    RAVEL_COMPONENT(OtherDestroyer)
public:
    void OnTriggerEnter(Collider& other) override { Destroy(&other.object()); }
    void OnCollisionEnter(const Collision& c) override { Destroy(c.object); }
};

}  // namespace

// A zone and a mover overlapping from the first step; one side destroys the other
// in its callback. Destruction waits for the end of the frame, so the victim still
// hears the pair whichever side is told first. What was gone before the step's
// callbacks began hears nothing.
TEST(Trigger, ACallbackDestroyingTheOtherSideDoesNotSilenceIt) {
    struct Case {
        const char* what;
        bool moverFirst;    // the mover created first, so its side is told first
        bool zoneDestroys;  // else the mover destroys the zone
        bool solid;         // the zone is a solid box: a contact instead of a trigger
        bool goneBefore;    // the victim's recorder was destroyed before the step
        Journal expected;
    };
    const Case cases[] = {
        {"the first side destroys the second", false, true, false, false, {"zone.Enter(mover)", "mover.Enter(zone)"}},
        {"the second side destroys the first", false, false, false, false, {"zone.Enter(mover)", "mover.Enter(zone)"}},
        {"created the other way round", true, true, false, false, {"mover.Enter(zone)", "zone.Enter(mover)"}},
        {"a contact", false, true, true, false, {"zone.Collision(mover)", "mover.Collision(zone)"}},
        {"destroyed before the step: not told", false, true, false, true, {"zone.Enter(mover)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Journal journal;
        auto makeZone = [&] {
            Object* zone = Object::Create("zone");
            auto* box = zone->AddComponent<BoxCollider>();
            box->size = {2, 2, 2};
            box->isTrigger = !c.solid;
            return zone;
        };
        auto makeMover = [&] {
            Object* mover = Object::Create("mover");
            mover->transform().SetPosition({0.5f, 0, 0});
            mover->AddComponent<BoxCollider>();
            auto* body = mover->AddComponent<Rigidbody>();
            body->isKinematic = !c.solid;
            body->useGravity = false;
            return mover;
        };
        Object* mover = c.moverFirst ? makeMover() : nullptr;
        Object* zone = makeZone();
        if (!mover) mover = makeMover();
        (c.zoneDestroys ? zone : mover)->AddComponent<OtherDestroyer>();
        for (Object* o : {zone, mover}) {
            auto* r = o->AddComponent<ContactRecorder>();
            r->label = o->name;
            r->journal = &journal;
        }
        if (c.goneBefore) Destroy((c.zoneDestroys ? mover : zone)->GetComponent<ContactRecorder>());
        EXPECT_EQ(StepOnce(engine, journal), c.expected);
    }
}
