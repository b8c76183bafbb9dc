/*
 * Checks rotation, hierarchy and space conversion of Transform against values worked out by hand.
 * Most tests set local values on an object, often under a parent turned 90 degrees about Y, and
 * compare the world result, or go the other way round. With that parent, local +z is world +x, so
 * mixing up the two spaces gives a visibly different axis. Tests that loop over cases on a shared
 * object set its state again in each pass, because a turn builds on the rotation already there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/math/Mat4.h"

using namespace ravel;

namespace {

// Compares each component within an absolute tolerance, since sines and cosines in float rarely
// land on exact values. Angles are compared as plain numbers: 0 and 360 do not count as equal.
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
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // +90 about Y turns +z into +x
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // +90 about X turns +z into -y
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // +90 about Z turns +x into +y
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
    // Whole turns are added or removed: -90 + 360 = 270, 370 - 360 = 10 and 720.5 - 720 = 0.5.
    // Exactly 360 must read as 0.
    const Case cases[] = {
        {{-90, 370, 0}, {270, 10, 0}}, {{360, -360, 720.5f}, {0, 0, 0.5f}}, {{-0.5f, 0, 0}, {359.5f, 0, 0}}};
    for (const Case& c : cases) {
        o->transform().SetLocalEulerAngles(c.set);
        ExpectNear(o->transform().localEulerAngles(), c.read);
    }
    // Decomposing a rotation gives angles that rebuild the same rotation.
    const Vec3 e = EulerFromRotation(Mat4::RotationEuler({30, 45, 60}));
    // The same angles can be expected back because X is 30. At X = 90 or -90, Y and Z turn about
    // the same line and many triples give one rotation.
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
    // World scale 1 under a parent of scale 2 needs a local scale of 0.5.
    ExpectNear(kept->transform().localScale(), {0.5f, 0.5f, 0.5f});
    // The forward direction in the world is still that of the angles set before the move.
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
    // The world search starts its path with the root's own name, while Find on an object starts at
    // its children.
    EXPECT_EQ(World::Current().FindObject("root/b/c"), c);

    // The order becomes b, a, which puts a at index 1; setting a to index 0 then restores a, b.
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), a);

    // A parent cannot move under its own descendant.
    root->SetParent(c);
    // The refused call changes nothing: root stays without a parent and the tree gets no cycle.
    EXPECT_EQ(root->parent(), nullptr);
}

TEST(Transform, LookAtPointsForwardAtTheTargetWithTheGivenUp) {
    Engine engine;
    Object* parent = Object::Create("parent");
    parent->transform().SetLocalEulerAngles({0, 90, 0});  // the world answer must not depend on it
    Object* o = Object::Create("o", parent);
    struct Case {
        Vec3 from, target, up, forward, upAfter;
    };
    const float h = 0.70710678f;
    // The up given is only a hint, made perpendicular to the sight. For target (0, 5, 5) the sight
    // is (0, h, h); taking its share out of (0, 1, 0) leaves (0, 0.5, -0.5), which has the unit
    // form (0, h, -h).
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
        {{1, 2, 3}, {1, 2, -3}, {0, 1, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 0, 0}, {0, 5, 5}, {0, 1, 0}, {0, h, h}, {0, h, -h}},
        {{0, 0, 0}, {0, 0, 4}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}},  // a rolled up
        {{0, 0, 0},
         {0, -3, 0},
         {0, 1, 0},
         {0, -1, 0},
         {0, 0, 1}},  // up and its own up along the sight: world +z picks the roll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y << "," << c.target.z);
        // The parent's 90 plus 270 makes a full turn, so the object starts unrotated in the world
        // with its own up at +y. The last case relies on this, as that up must lie along the
        // sight.
        o->transform().SetLocalEulerAngles({0, 270, 0});  // facing world +z
        o->transform().SetPosition(c.from);
        o->transform().LookAt(c.target, c.up);
        ExpectNear(o->transform().forward(), c.forward);
        ExpectNear(o->transform().up(), c.upAfter);
        ExpectNear(o->transform().position(), c.from);
    }
    // A target at its own position leaves it as it is.
    o->transform().SetLocalEulerAngles({10, 20, 30});
    // The direction to the target has zero length here and cannot be normalized, so the rotation
    // must stay.
    o->transform().LookAt(o->transform().position());
    ExpectNear(o->transform().localEulerAngles(), {10, 20, 30});
}

TEST(Transform, RotateTurnsInItsOwnAxesOrTheWorlds) {
    Engine engine;
    Object* parent = Object::Create("parent");
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    Object* root = Object::Create("root");
    Object* child = Object::Create("child", parent);
    struct Case {
        const char* what;
        Object* o;
        Vec3 start;
        std::function<void(Transform&)> turn;
        Vec3 forward, up;
    };
    // Each case starts from its own local Euler angles. Facing +x (Y 90), a turn
    // of 90 about its own X points it down; about the world's X it stays on +x
    // and its up becomes +z.
    const Case cases[] = {
        {"euler, self",
         root,
         {0, 90, 0},
         [](Transform& t) {
             // In its own axes +z goes to -y and +y to +z. The starting Y 90 then carries that +z
             // to +x, so the object looks down with its up at +x.
             t.Rotate({90, 0, 0});
         },
         {0, -1, 0},
         {1, 0, 0}},
        {"euler, world",
         root,
         {0, 90, 0},
         [](Transform& t) {
             t.Rotate({90, 0, 0}, Space::World);
         },
         {1, 0, 0},
         {0, 0, 1}},
        {"axis, self",
         root,
         {0, 90, 0},
         [](Transform& t) {
             // With a separate angle the vector is an axis, not Euler angles, and the result must
             // equal the Euler form above.
             t.Rotate({1, 0, 0}, 90);
         },
         {0, -1, 0},
         {1, 0, 0}},
        {"axis, world",
         root,
         {0, 90, 0},
         [](Transform& t) {
             // The axis has length 2 on purpose: its length must not change the angle.
             t.Rotate({2, 0, 0}, 90, Space::World);
         },
         {1, 0, 0},
         {0, 0, 1}},
        {"axis, world, under a parent",
         child,
         {0, 0, 0},
         [](Transform& t) {
             // Under the parent the child starts facing +x. A further 90 about the world's Y makes
             // 180 in all, which faces -z.
             t.Rotate({0, 1, 0}, 90, Space::World);
         },
         {0, 0, -1},
         {0, 1, 0}},
        {"euler, self, under a parent",
         child,
         {0, 0, 0},
         [](Transform& t) {
             // The -90 cancels the parent's 90, so the child faces world +z.
             t.Rotate({0, -90, 0});
         },
         {0, 0, 1},
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share root and child, so without this each turn would add to the one before.
        c.o->transform().SetLocalEulerAngles(c.start);
        c.turn(c.o->transform());
        ExpectNear(c.o->transform().forward(), c.forward);
        ExpectNear(c.o->transform().up(), c.up);
    }
    // Angles still read back in 0..360.
    root->transform().SetLocalEulerAngles({0, 10, 0});
    // 10 - 20 = -10, which reads back as 350.
    root->transform().Rotate({0, -20, 0});
    ExpectNear(root->transform().localEulerAngles(), {0, 350, 0});
}

TEST(Transform, RotateAroundTurnsPositionAndRotation) {
    Engine engine;
    Object* o = Object::Create("o");
    struct Case {
        Vec3 start, point, axis;
        float degrees;
        Vec3 position, euler;
    };
    // In the second case the start lies at (0, 0, -1) from the point; half a turn about Y makes
    // that (0, 0, 1), so the object ends at (1, 0, 2).
    const Case cases[] = {
        {{5, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90, {0, 0, -5}, {0, 90, 0}},  // +x turns to -z
        {{1, 0, 0}, {1, 0, 1}, {0, 1, 0}, 180, {1, 0, 2}, {0, 180, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 90, {0, 0, 0}, {0, 0, 90}},  // a point on the axis stays
    };
    for (const Case& c : cases) {
        o->transform().SetLocalPosition(c.start);
        o->transform().SetLocalEulerAngles({0, 0, 0});
        o->transform().RotateAround(c.point, c.axis, c.degrees);
        ExpectNear(o->transform().position(), c.position);
        // The object starts unrotated, so its angles afterwards are exactly the turn itself.
        ExpectNear(o->transform().eulerAngles(), c.euler);
    }
}

TEST(Transform, PointsDirectionsAndVectorsBetweenLocalAndWorld) {
    Engine engine;
    Object* parent = Object::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    const Transform& t = parent->transform();
    struct Case {
        const char* what;
        Vec3 actual, expected;
    };
    // Points take scale, rotation and position: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (12, 0, 0). Vectors leave out the position and give (2, 0, 0). Directions take the rotation
    // alone and keep their length of 1.
    const Case cases[] = {
        {"point", t.TransformPoint({0, 0, 1}), {12, 0, 0}},
        {"inverse point", t.InverseTransformPoint({12, 0, 0}), {0, 0, 1}},
        {"direction", t.TransformDirection({0, 0, 1}), {1, 0, 0}},
        {"inverse direction", t.InverseTransformDirection({1, 0, 0}), {0, 0, 1}},
        {"vector", t.TransformVector({0, 0, 1}), {2, 0, 0}},
        {"inverse vector", t.InverseTransformVector({2, 0, 0}), {0, 0, 1}},
        {"right", t.right(), {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(c.actual, c.expected);
    }
}

TEST(Transform, WorldRotationSetUnderAParent) {
    Engine engine;
    Object* parent = Object::Create("parent");
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    Object* child = Object::Create("child", parent);
    struct Case {
        Vec3 world, local;
    };
    // The local value is the world one with the parent's Y 90 undone: 180 - 90 = 90, and 0 - 90 =
    // -90, read as 270. Y is applied last, so in the third case X 30 stays as it is.
    const Case cases[] = {{{0, 180, 0}, {0, 90, 0}}, {{0, 0, 0}, {0, 270, 0}}, {{30, 90, 0}, {30, 0, 0}}};
    for (const Case& c : cases) {
        child->transform().SetRotation(Mat4::RotationEuler(c.world));
        ExpectNear(child->transform().localEulerAngles(), c.local);
        ExpectNear(child->transform().eulerAngles(), c.world);
        // Clears the result of SetRotation, so that the check below shows what SetEulerAngles does
        // by itself.
        child->transform().SetLocalEulerAngles({0, 0, 0});
        child->transform().SetEulerAngles(c.world);
        ExpectNear(child->transform().localEulerAngles(), c.local);
    }
}
