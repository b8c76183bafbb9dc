/*
 * Builds small object trees and checks what Instantiate and Templates make of them. A component
 * lists its references in Reflect; copying uses that list to redirect those that point into the
 * copied subtree, and the empty-reference check at Start reads it too. Templates keeps one
 * inactive prototype per registered name and copies it on request. Each test makes its own Engine
 * first, because Object::Create and the templates work on the current world, and AddComponent on
 * an active object runs Awake at once, before the test has filled any field.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using namespace ravel;

namespace {

// Holds references of every shape the copier must handle.
class Linker : public Component {
    RAVEL_COMPONENT(Linker)
public:
    // Not listed in Reflect, yet the copy must carry its current value: Reflect names what has to
    // be remapped, not all that is copied.
    int hp = 10;
    Ref<Object> inside;   // into the copied subtree
    Ref<Object> outside;  // to an object outside it
    Ref<Linker> peer;     // a component inside
    Ref<Object> none;     // null stays null
    std::vector<Ref<Object>> list;
    // Not listed in Reflect either; Awake fills it.
    Ref<Object> seenInAwake;  // what `inside` named when Awake ran

    static void Reflect(TypeBuilder& t) {
        t.Reference("inside", &Linker::inside)
            .Reference("outside", &Linker::outside)
            .Reference("peer", &Linker::peer)
            .Reference("none", &Linker::none)
            .References("list", &Linker::list);
    }
    // In a copy this must run after the references are remapped. If it ran sooner, seenInAwake
    // would name the original's head.
    void Awake() override { seenInAwake = inside; }
};

// A base class with a reference and a method, and a class built on it.
class Limb : public Component {
    RAVEL_COMPONENT(Limb)
public:
    Ref<Object> hand;
    int waves = 0;
    // Registering Wave under a name is what lets Invoke("Wave", ...) reach it, also from a derived
    // class.
    static void Reflect(TypeBuilder& t) { t.Reference("hand", &Limb::hand).Method("Wave", &Limb::Wave); }
    void Wave() { ++waves; }
};

class Arm : public Limb {
    RAVEL_COMPONENT_DERIVED(Arm, Limb)
public:
    Ref<Object> elbow;
    // Lists only what Arm adds; hand and Wave come from Limb's own Reflect.
    static void Reflect(TypeBuilder& t) { t.Reference("elbow", &Arm::elbow); }
};

// Cannot do without its hand and its feet.
class Walker : public Component {
    RAVEL_COMPONENT(Walker)
public:
    Ref<Object> hand;
    std::vector<Ref<Object>> feet;
    Ref<Object> hat;  // may be missing
    // Required applies to the reference registered just before it, so hand and feet are checked
    // and hat is not.
    static void Reflect(TypeBuilder& t) {
        t.Reference("hand", &Walker::hand)
            .Required()
            .References("feet", &Walker::feet)
            .Required()
            .Reference("hat", &Walker::hat);
    }
};

}  // namespace

TEST(Copy, ReferencesInsideTheSubtreePointIntoTheCopyAndOthersStay) {
    Engine engine;
    Object* world = Object::Create("elsewhere");
    Object* root = Object::Create("zombie");
    Object* head = Object::Create("head", root);
    Object* arm = Object::Create("arm", root);
    // The copy must keep this flag, and Find must still reach the inactive child there.
    arm->SetActive(false);
    root->transform().SetLocalPosition({1, 2, 3});
    // Awake runs here while inside is still empty, so the original's seenInAwake stays null. A
    // filled one in the copy can only come from the copy's own Awake.
    auto* l = root->AddComponent<Linker>();
    auto* armLinker = arm->AddComponent<Linker>();
    l->hp = 3;  // a field changed after creation is copied as it now stands
    l->inside = head;
    l->outside = world;
    l->peer = armLinker;
    l->list = {head, world, arm};

    Object* parent = Object::Create("street");
    // The offset tells local from world values: a copy with local position (1, 2, 3) stands at
    // (101, 2, 3) in the world.
    parent->transform().SetLocalPosition({100, 0, 0});
    Object* copy = Instantiate(*root, parent);
    auto* c = copy->GetComponent<Linker>();
    ASSERT_NE(c, nullptr);
    Object* copyHead = copy->Find("head");
    Object* copyArm = copy->Find("arm");
    ASSERT_NE(copyHead, nullptr);
    ASSERT_NE(copyArm, nullptr);

    struct Case {
        const char* what;
        Object* actual;
        Object* expected;
    };
    const Case cases[] = {
        {"inside", c->inside.get(), copyHead},
        {"outside", c->outside.get(), world},
        {"null", c->none.get(), nullptr},
        {"list[0]", c->list[0].get(), copyHead},
        {"list[1]", c->list[1].get(), world},
        {"list[2]", c->list[2].get(), copyArm},
        {"seen in Awake", c->seenInAwake.get(), copyHead},
        {"peer's object", c->peer ? &c->peer->object() : nullptr, copyArm},
    };
    for (const Case& k : cases) EXPECT_EQ(k.actual, k.expected) << k.what;

    EXPECT_EQ(c->hp, 3);
    EXPECT_FALSE(copyArm->activeSelf());
    // Under a parent the copy keeps the original's local values.
    EXPECT_EQ(copy->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->parent(), parent);
    // The original is untouched.
    EXPECT_EQ(l->inside.get(), head);
}

TEST(Copy, TemplatesBuildOnceAndCopyWithoutWakingThePrototype) {
    Engine engine;
    int builds = 0;
    Templates::Register("TestCrate", [&builds](Object& parent) {
        ++builds;
        Object* crate = Object::Create("crate", &parent);
        crate->transform().SetLocalPosition({0, 1, 0});
        crate->AddComponent<Linker>();
        return crate;
    });
    // The first request builds the prototype and copies it; the second only copies, so builds
    // stays at 1.
    Object* a = Templates::Instantiate("TestCrate");
    Object* b = Templates::Instantiate("TestCrate", a);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(a->name, "TestCrate");
    EXPECT_TRUE(a->activeInHierarchy());
    // An inactive prototype gets no Awake or Update, while the copy made from it is active.
    EXPECT_FALSE(Templates::Prototype("TestCrate")->activeInHierarchy());
    // b sits under a, and both keep the builder's local (0, 1, 0), so the heights add up to 2.
    EXPECT_EQ(b->transform().position(), (Vec3{0, 2, 0}));
    EXPECT_EQ(World::Current().FindObject("TestCrate"), a);  // the prototype is not found

    EXPECT_EQ(Templates::Instantiate("NoSuchThing"), nullptr);
    EXPECT_TRUE(Log::Contains("no template named NoSuchThing"));
}

TEST(Copy, ADerivedClassCopiesAndCallsWhatItsBaseRegistered) {
    Engine engine;
    Object* root = Object::Create("body");
    Object* hand = Object::Create("hand", root);
    Object* elbow = Object::Create("elbow", root);
    auto* arm = root->AddComponent<Arm>();
    arm->hand = hand;
    arm->elbow = elbow;

    Object* copy = Instantiate(*root);
    auto* c = copy->GetComponent<Arm>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->hand.get(), copy->Find("hand"));
    EXPECT_EQ(c->elbow.get(), copy->Find("elbow"));
    EXPECT_EQ(c->type().name, "Arm");
    c->Invoke("Wave", 0);
    // A delay of 0 does not call at once; the method runs in the call phase of this frame.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(c->waves, 1);
}

TEST(Copy, ALiveCopyPointingIntoTheTemplatesLogsTheClassAndField) {
#ifdef NDEBUG
    // The skip returns from the test, so under NDEBUG nothing below it runs.
    GTEST_SKIP() << "checked in debug builds only";
#endif
    Engine engine;
    Templates::Register("TestGun", [](Object& parent) { return Object::Create("gun", &parent); });
    Templates::Register("TestShooter", [](Object& parent) {
        Object* shooter = Object::Create("shooter", &parent);
        Object* grip = Object::Create("grip", shooter);
        auto* l = shooter->AddComponent<Linker>();
        l->inside = grip;                              // remapped into the copy: fine
        // Nothing has asked for TestGun before, so its prototype is built here, in the middle of
        // building TestShooter.
        l->outside = Templates::Prototype("TestGun");  // the hidden template itself
        return shooter;
    });
    Log::Clear();
    Object* shooter = Templates::Instantiate("TestShooter");
    ASSERT_NE(shooter, nullptr);
    // Exactly one message: the remapped inside must not be reported.
    EXPECT_EQ(Log::Count("points into the templates"), 1);
    // The message names both objects by path. The prototype appears under its template's name, not
    // as the "gun" its builder created.
    EXPECT_EQ(Log::Count("Linker.outside on TestShooter points into the templates, at Templates/TestGun"), 1);
}

TEST(Copy, AnEmptyRequiredReferenceIsLoggedAtStart) {
    Engine engine;
    Object* ground = Object::Create("ground");
    Object* street = Object::Create("street");
    struct Case {
        const char* object;
        bool hand;
        std::vector<Ref<Object>> feet;
        const char* expected;  // null: nothing logged
    };
    // An empty list and a list with one empty entry are different failures with different
    // messages.
    const Case cases[] = {
        {"complete", true, {ground, ground}, nullptr},
        {"handless", false, {ground}, "Walker.hand on street/handless is required but empty"},
        {"footless", true, {}, "Walker.feet on street/footless is required but empty"},
        {"limping", true, {ground, nullptr}, "Walker.feet on street/limping has an empty entry"},
    };
    for (const Case& k : cases) {
        auto* w = Object::Create(k.object, street)->AddComponent<Walker>();
        if (k.hand) w->hand = ground;
        // The fields are filled after AddComponent has already run Awake, so only a check made
        // later, at Start, can see them.
        w->feet = k.feet;
    }
    Log::Clear();
    engine.Frame(1.0f / 60);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.object);
        if (k.expected) {
            EXPECT_EQ(Log::Count(k.expected), 1);
        }
        // Counts messages by object path, so a second complaint of any kind about the same object
        // fails too.
        EXPECT_EQ(Log::Count(std::string("on street/") + k.object), k.expected ? 1 : 0);
    }
    EXPECT_FALSE(Log::Contains("Walker.hat"));
    engine.Frame(1.0f / 60);  // checked once, at Start
    EXPECT_EQ(Log::Count("Walker.hand"), 1);
}
