/*
 * Checks that the typed forms of instantiation hand back a component of the new copy, not just its
 * root object. One test builds from a template registered by name once for the whole suite, the
 * other copies a live component; both tell components of the same class apart by their speed.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using namespace ravel;

namespace {

class Walker : public Component {
    RAVEL_COMPONENT(Walker)
public:
    float speed = 1;
};

class Spare : public Component {
    RAVEL_COMPONENT(Spare)
};

class Unused : public Component {
    RAVEL_COMPONENT(Unused)
};

struct TypedInstantiate : testing::Test {
    // Declared before street, so the engine is constructed before Object::Create runs.
    Engine engine;
    Object* street = Object::Create("Street");

    static void SetUpTestSuite() {
        Templates::Register("TestWalker", [](Object& parent) {
            Object* root = Object::Create("walker", &parent);
            root->AddComponent<Spare>();
            // Differs from the 1 that the child's Walker keeps, so the speed shows which one came
            // back.
            root->AddComponent<Walker>()->speed = 3;
            Object::Create("legs", root)->AddComponent<Walker>();
            return root;
        });
    }
};

}  // namespace

TEST_F(TypedInstantiate, FromATemplateGivesTheRootsComponent) {
    Walker* w = Templates::Instantiate<Walker>("TestWalker", street);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->speed, 3);  // the root's, not the child's
    EXPECT_EQ(w->object().parent(), street);
    EXPECT_NE(&w->object(), Templates::Prototype("TestWalker"));
    EXPECT_TRUE(w->object().activeInHierarchy());

    // A root without the class asked for: an error, and the copy does not stay.
    const size_t before = World::Current().objectCount();
    EXPECT_EQ(Templates::Instantiate<Unused>("TestWalker", street), nullptr);
    EXPECT_TRUE(Log::Contains("TestWalker: its root has no component"));
    // The rejected copy is counted as gone only after a frame has run.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(World::Current().objectCount(), before);
    EXPECT_EQ(street->childCount(), 1);

    EXPECT_EQ(Templates::Instantiate<Walker>("NoSuchWalker"), nullptr);
}

TEST_F(TypedInstantiate, CopyOfAComponentGivesItsCounterpart) {
    Object* original = Object::Create("pair");
    original->AddComponent<Walker>()->speed = 1;
    Spare* gone = original->AddComponent<Spare>();
    Walker* second = original->AddComponent<Walker>();
    second->speed = 2;
    Destroy(gone);  // not copied: the places after it move up

    // If gone were counted, second's place would be one too far along in the copy.
    Walker* twin = Instantiate(*second, street);
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(twin, second);
    EXPECT_EQ(twin->speed, 2);
    EXPECT_EQ(twin->object().parent(), street);
    EXPECT_EQ(twin->object().GetComponents<Walker>().size(), 2u);

    Destroy(original);
    // No frame has run since Destroy, yet the component already yields null.
    EXPECT_EQ(Instantiate(*second), nullptr);
}
