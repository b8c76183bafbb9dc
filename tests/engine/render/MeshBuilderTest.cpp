#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"

using ravel::Color;
using ravel::Mat4;
using ravel::Mesh;
using ravel::MeshBuilder;
using ravel::Vec2;
using ravel::Vec3;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Every index in range, every normal of unit length, and every triangle facing
// the way its vertices' normals say (Cross(b - a, c - a) out of the front), so
// back-face culling never hides a front.
void ExpectWellFormed(const Mesh& m) {
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (const Vec3& n : m.normals) EXPECT_NEAR(n.Length(), 1.0f, 1e-4f);
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const uint32_t i[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
        for (uint32_t k : i) ASSERT_LT(k, m.positions.size());
        const Vec3& a = m.positions[i[0]];
        const Vec3 face = Vec3::Cross(m.positions[i[1]] - a, m.positions[i[2]] - a);
        ASSERT_GT(face.Length(), 0) << "degenerate triangle " << t / 3;
        for (uint32_t k : i) EXPECT_GT(Vec3::Dot(face, m.normals[k]), 0) << "triangle " << t / 3;
    }
}

float TriangleArea(const Mesh& m, size_t t) {
    const Vec3& a = m.positions[m.indices[t]];
    return 0.5f * Vec3::Cross(m.positions[m.indices[t + 1]] - a, m.positions[m.indices[t + 2]] - a).Length();
}

// A "C": a 3 x 3 square with a 1 x 2 notch cut from the top middle; area 9 - 2 = 7.
// A fan from its first corner would cover the notch.
const std::vector<Vec2> kNotched = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

}  // namespace

TEST(MeshBuilder, ShapesHaveTheirCountsBoundsAndOutwardFaces) {
    struct Case {
        std::string name;
        Mesh mesh;
        int vertices, indices;
        Vec3 min, max;
    };
    // tan 60 * ... : a sphere of 6 segments reaches z = 2 sin 60 = 1.7320508 at 60 and 120 degrees.
    const Case cases[] = {
        {"box", MeshBuilder::Box({2, 4, 6}), 24, 36, {-1, -2, -3}, {1, 2, 3}},
        // 8 segments: 2 * 9 side + 2 * (1 + 8) cap vertices = 36; 6 * 8 + 2 * 3 * 8 = 96 indices.
        {"cylinder", MeshBuilder::Cylinder(1, 2, 8), 36, 96, {-1, -1, -1}, {1, 1, 1}},
        // 4 rings, 6 segments: 5 * 7 = 35 vertices; 6 * 6 * 3 = 108 indices.
        {"sphere", MeshBuilder::Sphere(2, 4, 6), 35, 108, {-2, -2, -1.7320508f}, {2, 2, 1.7320508f}},
        {"plane", MeshBuilder::Plane(4, 2), 4, 6, {-2, 0, -1}, {2, 0, 1}},
        // 4 segments: 3 * 4 side + 1 + 4 base vertices = 17; 3 * 4 + 3 * 4 = 24 indices.
        {"cone", MeshBuilder::Cone(1, 2, 4), 17, 24, {-1, -1, -1}, {1, 1, 1}},
        // A square extruded is a box: 6 * 4 = 24 vertices, 12 * 4 - 12 = 36 indices.
        {"extruded square",
         MeshBuilder::Extrude({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 1),
         24,
         36,
         {-1, -1, -0.5f},
         {1, 1, 0.5f}},
        // 8 corners: 48 vertices, 84 indices.
        {"extruded notch", MeshBuilder::Extrude(kNotched, 2), 48, 84, {0, 0, -1}, {3, 3, 1}},
        {"extruded notch, clockwise",
         MeshBuilder::Extrude({kNotched.rbegin(), kNotched.rend()}, 2),
         48,
         84,
         {0, 0, -1},
         {3, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh.vertexCount(), c.vertices);
        EXPECT_EQ(static_cast<int>(c.mesh.indices.size()), c.indices);
        EXPECT_EQ(c.mesh.uvs.size(), c.mesh.positions.size());
        EXPECT_EQ(c.mesh.partCount(), 1);
        ExpectNear(c.mesh.bounds().min, c.min);
        ExpectNear(c.mesh.bounds().max, c.max);
        ExpectWellFormed(c.mesh);
    }
}

TEST(MeshBuilder, BoxFacesAreFlatAndAxisAligned) {
    const Mesh box = MeshBuilder::Box({1, 1, 1});
    const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& axis : axes) {
        int count = 0;
        for (size_t i = 0; i < box.normals.size(); ++i)
            if (box.normals[i] == axis) {
                ++count;
                // Every vertex of that face lies on its side of the box.
                EXPECT_FLOAT_EQ(Vec3::Dot(box.positions[i], axis), 0.5f);
            }
        EXPECT_EQ(count, 4) << axis.x << "," << axis.y << "," << axis.z;
    }
}

TEST(MeshBuilder, ExtrudedCapsCoverExactlyThePolygon) {
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        const std::vector<Vec2> poly = clockwise ? std::vector<Vec2>(kNotched.rbegin(), kNotched.rend()) : kNotched;
        const Mesh m = MeshBuilder::Extrude(poly, 2);
        float front = 0, back = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const float nz = m.normals[m.indices[t]].z;
            if (nz < -0.5f) front += TriangleArea(m, t);
            if (nz > 0.5f) back += TriangleArea(m, t);
        }
        EXPECT_NEAR(front, 7, 1e-4f);
        EXPECT_NEAR(back, 7, 1e-4f);
    }
    EXPECT_EQ(MeshBuilder::Extrude({{0, 0}, {1, 0}}, 1).vertexCount(), 0);
}

TEST(MeshBuilder, MergeMovesColoursAndGroupsParts) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // A unit box at the origin (part 0), and one stretched to 2 high at x = 3 (part 1).
    const Mesh m = MeshBuilder::Merge({
        {MeshBuilder::Box({1, 1, 1}), Mat4::Identity(), red, 0},
        {MeshBuilder::Box({1, 1, 1}), Mat4::TRS({3, 0, 0}, {0, 0, 0}, {1, 2, 1}), blue, 1},
    });
    EXPECT_EQ(m.vertexCount(), 48);
    EXPECT_EQ(m.indices.size(), 72u);
    ExpectNear(m.bounds().min, {-0.5f, -1, -0.5f});
    ExpectNear(m.bounds().max, {3.5f, 1, 0.5f});
    ASSERT_EQ(m.colors.size(), 48u);
    EXPECT_EQ(m.colors[0], red);
    EXPECT_EQ(m.colors[47], blue);
    ASSERT_EQ(m.partCount(), 2);
    EXPECT_EQ(m.part(0).firstIndex, 0u);
    EXPECT_EQ(m.part(0).indexCount, 36u);
    EXPECT_EQ(m.part(1).firstIndex, 36u);
    EXPECT_EQ(m.part(1).indexCount, 36u);
    // The second part's triangles name its own vertices, 24 on.
    for (uint32_t i = 36; i < 72; ++i) EXPECT_GE(m.indices[i], 24u);
    ExpectWellFormed(m);

    // Merging again multiplies the colours; a mirroring matrix keeps faces out.
    const Color half{0.5f, 0.5f, 0.5f, 1};
    const Mesh again = MeshBuilder::Merge({{m, Mat4::Scaling({-1, 1, 1}), half, 0}});
    EXPECT_EQ(again.colors[0], Color(0.5f, 0, 0, 1));
    EXPECT_EQ(again.partCount(), 1);
    ExpectNear(again.bounds().min, {-3.5f, -1, -0.5f});
    ExpectWellFormed(again);
}

TEST(Mesh, CopiesAreNewMeshesAndChangesBumpTheVersion) {
    Mesh a = MeshBuilder::Box({1, 1, 1});
    const Mesh b = a;
    EXPECT_NE(a.id(), b.id());
    const uint64_t before = a.version();
    a.positions[0] = {5, 0, 0};
    a.MarkChanged();
    EXPECT_NE(a.version(), before);
    EXPECT_FLOAT_EQ(a.bounds().max.x, 5);
    EXPECT_FLOAT_EQ(b.bounds().max.x, 0.5f);
}
