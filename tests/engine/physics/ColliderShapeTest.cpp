#include <gtest/gtest.h>

#include "engine/math/Mat4.h"
#include "engine/physics/ColliderShape.h"

using namespace ravel;

namespace {

ColliderShape UnitBox(Vec3 position, Vec3 euler = {}) {
    return ColliderShape::Box(ColliderShape::Frame::Of(Mat4::TRS(position, euler, Vec3::One())), {}, Vec3::One());
}

ColliderShape Ball(Vec3 position, float radius) {
    return ColliderShape::Sphere(ColliderShape::Frame::Of(Mat4::Translation(position)), {}, radius);
}

}  // namespace

// How two shapes meet: the depth along the normal of least overlap, the normal
// from the first towards the second. A unit box turned 45 degrees about z reaches
// sqrt(2) / 2 = 0.70711 from its centre along x.
TEST(ColliderShape, TouchGivesTheDepthAndNormalOfLeastOverlap) {
    struct Case {
        const char* what;
        ColliderShape a, b;
        float depth;
        Vec3 normal;
    };
    const Case cases[] = {
        {"boxes side by side", UnitBox({0, 0, 0}), UnitBox({0.9f, 0, 0}), 0.1f, {1, 0, 0}},
        {"the second on the first's negative side", UnitBox({0, 0, 0}), UnitBox({0, -0.8f, 0}), 0.2f, {0, -1, 0}},
        {"boxes apart", UnitBox({0, 0, 0}), UnitBox({0, 0, 1.5f}), -0.5f, {0, 0, 1}},
        // 0.5 + 0.70711 - 1.2 = 0.00711, on the upright box's face.
        {"a turned box's corner into a face",
         UnitBox({0, 0, 0}),
         UnitBox({-1.2f, 0, 0}, {0, 0, 45}),
         0.00711f,
         {-1, 0, 0}},
        {"the turned box first", UnitBox({0, 0, 0}, {0, 0, 45}), UnitBox({1.2f, 0, 0}), 0.00711f, {1, 0, 0}},
        // Turned (30, 45, 0) its row of x reads (0.70711, 0.35355, 0.61237), so it
        // reaches 0.5 * 1.67303 = 0.83652 along x: 0.5 + 0.83652 - 1.3 = 0.03652.
        {"a box turned about two axes", UnitBox({0, 0, 0}), UnitBox({-1.3f, 0, 0}, {30, 45, 0}), 0.03652f, {-1, 0, 0}},
        {"spheres", Ball({0, 0, 0}, 1), Ball({0, 1.5f, 0}, 1), 0.5f, {0, 1, 0}},
        // The sphere's centre is 0.2 from the box's top face: 0.25 - 0.2.
        {"a sphere onto a box", Ball({0, 0.7f, 0}, 0.25f), UnitBox({0, 0, 0}), 0.05f, {0, -1, 0}},
        // Centre inside, 0.1 from the +x face: out through it, 0.25 + 0.1.
        {"a sphere inside a box", UnitBox({0, 0, 0}), Ball({0.4f, 0, 0}, 0.25f), 0.35f, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ColliderShape::Contact k = ColliderShape::Touch(c.a, c.b);
        EXPECT_NEAR(k.depth, c.depth, 1e-5f);
        EXPECT_NEAR(k.normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(k.normal.y, c.normal.y, 1e-5f);
        EXPECT_NEAR(k.normal.z, c.normal.z, 1e-5f);
    }
}
