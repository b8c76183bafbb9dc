#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/MeshBuilder.h"

namespace ravel {
class Material;
class MeshRenderer;
class Object;
}  // namespace ravel

namespace ravel::kit {

// An empty object under parent, placed at `at` and turned by `euler` (degrees):
// the joints and holders a model's parts hang on.
Object* Node(const char* name, Object* parent, const Vec3& at = {}, const Vec3& euler = {});

// A shape's colour and the material slot (sub-mesh) that draws it. A plain
// colour goes in the parts' own slot.
struct Paint {
    Paint(const Color& c) : color(c) {}  // NOLINT: a colour is a paint
    Paint(const Color& c, int slot_) : color(c), slot(slot_) {}
    Color color;
    int slot = -1;
};

// A low-poly model gathered from coloured shapes and drawn as one mesh, the
// colours in its vertices: buildings, vehicles, props, zombies, survivors,
// guns. Positions are the centres of the shapes in the model's space; rotations
// are Euler degrees as the transforms take them. Shapes go in sub-mesh `slot`
// unless their paint names another, so a renderer with one material per slot
// can tint some parts (a zombie's skin, a survivor's clothes) and not others.
class MeshParts {
public:
    explicit MeshParts(int slot = 0) : slot_(slot) {}

    MeshParts& Box(const Vec3& size, const Vec3& at, const Paint& paint, const Vec3& euler = {});
    // Upright along y unless turned.
    MeshParts& Cylinder(float radius, float height, const Vec3& at, const Paint& paint, const Vec3& euler = {},
                        int segments = 12);
    MeshParts& Sphere(float radius, const Vec3& at, const Paint& paint, const Vec3& scale = Vec3::One(), int rings = 6,
                      int segments = 10);
    // The tip up along y unless turned.
    MeshParts& Cone(float radius, float height, const Vec3& at, const Paint& paint, const Vec3& euler = {},
                    int segments = 8);
    // A flat piece cut to an outline in the xy plane, depth thick along z.
    MeshParts& Extrude(const std::vector<Vec2>& outline, float depth, const Vec3& at, const Paint& paint,
                       const Vec3& euler = {});
    // Any shape, placed by a matrix.
    MeshParts& Add(Mesh mesh, const Mat4& matrix, const Paint& paint);

    bool empty() const { return parts_.empty(); }
    std::shared_ptr<const Mesh> Build() const;
    // A child of parent named name drawing the model; castShadow gives it a blob shadow.
    MeshRenderer* Emit(const char* name, Object* parent, bool castShadow = false) const;
    // The renderer on parent itself, on a white material of its own.
    MeshRenderer* EmitOn(Object& target, bool castShadow = false) const;
    // The renderer on target, drawing slot i with materials[i].
    MeshRenderer* EmitOn(Object& target, std::vector<std::shared_ptr<Material>> materials,
                         bool castShadow = false) const;

private:
    int slot_;
    std::vector<MeshBuilder::Part> parts_;
};

}  // namespace ravel::kit
