#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/math/Mat4.h"

using namespace ravel;

namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST(Transform, EulerRotationAppliesZThenXThenY) {
    struct Case {
        Vec3 euler, v, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // +90 about Y turns +z into +x
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // +90 about X turns +z into -y
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // +90 about Z turns +x into +y
        // (30, 45, 60) on +z: Rz leaves it, Rx(30) gives (0, -0.5, 0.866025),
        // Ry(45) gives x = z = 0.707107 * 0.866025 = 0.612372.
        {{30, 45, 60}, {0, 0, 1}, {0.612372f, -0.5f, 0.612372f}},
        // on +x: Rz(60) (0.5, 0.866025, 0); Rx(30) y = 0.866025 * 0.866025 = 0.75,
        // z = 0.5 * 0.866025 = 0.433013; Ry(45) x = 0.707107 * (0.5 + 0.433013) = 0.659740,
        // z = 0.707107 * (0.433013 - 0.5) = -0.047367.
        {{30, 45, 60}, {1, 0, 0}, {0.659740f, 0.75f, -0.047367f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Mat4::RotationEuler(c.euler).MultiplyVector(c.v), c.expected);
    }
}

TEST(Transform, EulerAnglesReadBackIn0To360) {
    Engine engine;
    Object* o = Object::Create("o");
    struct Case {
        Vec3 set, read;
    };
    const Case cases[] = {{{-90, 370, 0}, {270, 10, 0}}, {{360, -360, 720.5f}, {0, 0, 0.5f}}, {{-0.5f, 0, 0}, {359.5f, 0, 0}}};
    for (const Case& c : cases) {
        o->transform().SetLocalEulerAngles(c.set);
        ExpectNear(o->transform().localEulerAngles(), c.read);
    }
    // Decomposing a rotation gives angles that rebuild the same rotation.
    const Vec3 e = EulerFromRotation(Mat4::RotationEuler({30, 45, 60}));
    ExpectNear(e, {30, 45, 60});
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocalValues) {
    Engine engine;
    Object* parent = Object::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});

    Object* kept = Object::Create("kept");
    kept->transform().SetLocalPosition({0, 0, 5});
    kept->transform().SetLocalEulerAngles({30, 45, 60});
    kept->SetParent(parent, true);
    // World (0,0,5) seen from the parent: offset (-10,0,5); undo Ry(90) (x' = -z, z' = x)
    // gives (-5, 0, -10); undo the scale 2 gives (-2.5, 0, -5).
    ExpectNear(kept->transform().localPosition(), {-2.5f, 0, -5});
    ExpectNear(kept->transform().position(), {0, 0, 5});
    ExpectNear(kept->transform().localScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(kept->transform().forward(), Mat4::RotationEuler({30, 45, 60}).MultiplyVector({0, 0, 1}));

    Object* local = Object::Create("local");
    local->transform().SetLocalPosition({0, 0, 5});
    local->SetParent(parent, false);
    ExpectNear(local->transform().localPosition(), {0, 0, 5});
    // Local (0,0,5) scaled to (0,0,10), turned by Ry(90) to (10,0,0), plus (10,0,0).
    ExpectNear(local->transform().position(), {20, 0, 0});
}

TEST(Transform, SiblingOrderAndFind) {
    Engine engine;
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    Object* b = Object::Create("b", root);
    Object* c = Object::Create("c", b);
    EXPECT_EQ(root->Find("b/c"), c);
    EXPECT_EQ(root->Find("b/x"), nullptr);
    EXPECT_EQ(World::Current().FindObject("root/b/c"), c);

    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), a);

    // A parent cannot move under its own descendant.
    root->SetParent(c);
    EXPECT_EQ(root->parent(), nullptr);
}
