#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/MeshBuilder.h"

namespace ravel {
class MeshRenderer;
class Object;
}  // namespace ravel

namespace ravel::kit {

// A low-poly model gathered from coloured shapes and drawn as one mesh (one
// renderer, vertex colours on a white material): buildings, vehicles, props.
// Positions are the centres of the shapes in the model's space; rotations are
// Euler degrees as the transforms take them.
class MeshParts {
public:
    MeshParts& Box(const Vec3& size, const Vec3& at, const Color& color, const Vec3& euler = {});
    // Upright along y unless turned.
    MeshParts& Cylinder(float radius, float height, const Vec3& at, const Color& color, const Vec3& euler = {},
                        int segments = 12);
    MeshParts& Sphere(float radius, const Vec3& at, const Color& color, const Vec3& scale = Vec3::One(), int rings = 6,
                      int segments = 10);
    MeshParts& Cone(float radius, float height, const Vec3& at, const Color& color, int segments = 8);
    // Any shape, placed by a matrix.
    MeshParts& Add(Mesh mesh, const Mat4& matrix, const Color& color);

    bool empty() const { return parts_.empty(); }
    std::shared_ptr<const Mesh> Build() const;
    // A child of parent named name drawing the model; castShadow gives it a blob shadow.
    MeshRenderer* Emit(const char* name, Object* parent, bool castShadow = false) const;
    // The renderer on parent itself.
    MeshRenderer* EmitOn(Object& target, bool castShadow = false) const;

private:
    std::vector<MeshBuilder::Part> parts_;
};

}  // namespace ravel::kit
