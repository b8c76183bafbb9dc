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
    int hp = 10;
    Ref<Object> inside;        // into the copied subtree
    Ref<Object> outside;       // to an object outside it
    Ref<Linker> peer;          // a component inside
    Ref<Object> none;          // null stays null
    std::vector<Ref<Object>> list;
    Ref<Object> seenInAwake;   // what `inside` named when Awake ran

    static void Reflect(TypeBuilder& t) {
        t.Reference(&Linker::inside).Reference(&Linker::outside).Reference(&Linker::peer);
        t.Reference(&Linker::none).References(&Linker::list);
    }
    void Awake() override { seenInAwake = inside; }
};

}  // namespace

TEST(Copy, ReferencesInsideTheSubtreePointIntoTheCopyAndOthersStay) {
    Engine engine;
    Object* world = Object::Create("elsewhere");
    Object* root = Object::Create("zombie");
    Object* head = Object::Create("head", root);
    Object* arm = Object::Create("arm", root);
    arm->SetActive(false);
    root->transform().SetLocalPosition({1, 2, 3});
    auto* l = root->AddComponent<Linker>();
    auto* armLinker = arm->AddComponent<Linker>();
    l->hp = 3;  // a field changed after creation is copied as it now stands
    l->inside = head;
    l->outside = world;
    l->peer = armLinker;
    l->list = {head, world, arm};

    Object* parent = Object::Create("street");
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
    Object* a = Templates::Instantiate("TestCrate");
    Object* b = Templates::Instantiate("TestCrate", a);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(a->name, "TestCrate");
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(Templates::Prototype("TestCrate")->activeInHierarchy());
    EXPECT_EQ(b->transform().position(), (Vec3{0, 2, 0}));
    EXPECT_EQ(World::Current().FindObject("TestCrate"), a);  // the prototype is not found

    EXPECT_EQ(Templates::Instantiate("NoSuchThing"), nullptr);
    EXPECT_TRUE(Log::Contains("no template named NoSuchThing"));
}
