#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/render/Mesh.h"

namespace ravel {

// Procedural shapes for the low-poly look, each centred on its own origin (its
// bounds are symmetric), and Merge to build a model from parts. Flat faces
// (one normal per face) for boxes, cones, planes and extrusions; smooth normals
// for spheres and the sides of cylinders.
class MeshBuilder {
public:
    // One piece of a merged model: a shape, where it goes in the model's space,
    // the colour its vertices take (times their own colours, if any), and the
    // model's part (sub-mesh, so material) it belongs to.
    struct Part {
        Mesh mesh;
        Mat4 matrix;
        Color color = Color::White();
        int subMesh = 0;
    };

    // 24 vertices (4 per face), 36 indices.
    static Mesh Box(const Vec3& size);
    // Upright along y. Sides: 2 * (segments + 1) vertices; caps: a centre and a
    // ring of segments each; 12 * segments indices in all.
    static Mesh Cylinder(float radius, float height, int segments = 12);
    // rings bands from pole to pole, segments around: (rings + 1) * (segments + 1)
    // vertices, 6 * segments * (rings - 1) indices.
    static Mesh Sphere(float radius, int rings = 8, int segments = 12);
    // Lying in x and z, facing up: 4 vertices, 6 indices.
    static Mesh Plane(float width, float depth);
    // Base ring below, apex on top (y up); one flat face per segment.
    static Mesh Cone(float radius, float height, int segments = 12);
    // A simple polygon in x and y (either winding), pushed out along z by depth:
    // front face at -depth / 2 (towards a camera looking along +z), back face
    // at +depth / 2, a flat quad for each edge: 6n vertices, 12n - 12 indices.
    static Mesh Extrude(const std::vector<Vec2>& polygon, float depth);

    // One mesh of all the parts, moved by their matrices and coloured (per-vertex
    // colours). Parts are grouped by subMesh; when any part names a subMesh
    // above 0 the result has subMeshes 0 .. the largest (some maybe empty).
    // A mirroring matrix keeps the faces facing out.
    static Mesh Merge(const std::vector<Part>& parts);
};

}  // namespace ravel
