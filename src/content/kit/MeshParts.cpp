/*
 * Collects coloured shapes with their placements and merges them into a single mesh on demand.
 * Box, Cylinder, Sphere and Cone make a mesh and hand it to Add, which returns the builder so that
 * calls can be chained. Build does the merging, EmitOn puts the result on an object, and Emit
 * creates that object first.
 */
#include "content/kit/MeshParts.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ravel::kit {

namespace {
Mat4 Place(const Vec3& at, const Vec3& euler, const Vec3& scale = Vec3::One()) { return Mat4::TRS(at, euler, scale); }
}  // namespace

MeshParts& MeshParts::Add(Mesh mesh, const Mat4& matrix, const Color& color) {
    parts_.push_back({std::move(mesh), matrix, color, 0});
    return *this;
}

MeshParts& MeshParts::Box(const Vec3& size, const Vec3& at, const Color& color, const Vec3& euler) {
    return Add(MeshBuilder::Box(size), Place(at, euler), color);
}

MeshParts& MeshParts::Cylinder(float radius, float height, const Vec3& at, const Color& color, const Vec3& euler,
                               int segments) {
    return Add(MeshBuilder::Cylinder(radius, height, segments), Place(at, euler), color);
}

MeshParts& MeshParts::Sphere(float radius, const Vec3& at, const Color& color, const Vec3& scale, int rings,
                             int segments) {
    return Add(MeshBuilder::Sphere(radius, rings, segments), Place(at, {}, scale), color);
}

MeshParts& MeshParts::Cone(float radius, float height, const Vec3& at, const Color& color, int segments) {
    return Add(MeshBuilder::Cone(radius, height, segments), Place(at, {}), color);
}

// Merges afresh at each call and leaves the parts in place, so more can be added afterwards. To
// draw one model many times, keep the returned pointer instead of emitting repeatedly.
std::shared_ptr<const Mesh> MeshParts::Build() const {
    return std::make_shared<const Mesh>(MeshBuilder::Merge(parts_));
}

MeshRenderer* MeshParts::EmitOn(Object& target, bool castShadow) const {
    auto* r = target.AddComponent<MeshRenderer>();
    r->mesh = Build();
    // White leaves the vertex colours, which carry each part's own colour, unchanged.
    r->SetSharedMaterial(Material::Create(Color::White()));
    r->castShadow = castShadow;
    return r;
}

MeshRenderer* MeshParts::Emit(const char* name, Object* parent, bool castShadow) const {
    return EmitOn(*Object::Create(name, parent), castShadow);
}

}  // namespace ravel::kit
