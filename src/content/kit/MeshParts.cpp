/*
 * Collects coloured shapes in a list and merges them into one mesh for a renderer. The shape
 * methods each build a primitive and its matrix and hand both to Add, which settles the slot and
 * returns the object for chaining. The scene is untouched until an Emit or EmitOn call, and these
 * leave the list as it was, so the same parts can be drawn again.
 */
#include "content/kit/MeshParts.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ravel::kit {

namespace {
Mat4 Place(const Vec3& at, const Vec3& euler, const Vec3& scale = Vec3::One()) { return Mat4::TRS(at, euler, scale); }
}  // namespace

Object* Node(const char* name, Object* parent, const Vec3& at, const Vec3& euler) {
    Object* o = Object::Create(name, parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalEulerAngles(euler);
    return o;
}

MeshParts& MeshParts::Add(Mesh mesh, const Mat4& matrix, const Paint& paint) {
    // A negative slot means the paint names none, so the parts' own slot is used. With
    // MeshParts(1), a plain colour goes to slot 1, while a paint naming slot 0 stays in 0.
    parts_.push_back({std::move(mesh), matrix, paint.color, paint.slot < 0 ? slot_ : paint.slot});
    return *this;
}

MeshParts& MeshParts::Box(const Vec3& size, const Vec3& at, const Paint& paint, const Vec3& euler) {
    return Add(MeshBuilder::Box(size), Place(at, euler), paint);
}

MeshParts& MeshParts::Cylinder(float radius, float height, const Vec3& at, const Paint& paint, const Vec3& euler,
                               int segments) {
    return Add(MeshBuilder::Cylinder(radius, height, segments), Place(at, euler), paint);
}

MeshParts& MeshParts::Sphere(float radius, const Vec3& at, const Paint& paint, const Vec3& scale, int rings,
                             int segments) {
    return Add(MeshBuilder::Sphere(radius, rings, segments), Place(at, {}, scale), paint);
}

MeshParts& MeshParts::Cone(float radius, float height, const Vec3& at, const Paint& paint, const Vec3& euler,
                           int segments) {
    return Add(MeshBuilder::Cone(radius, height, segments), Place(at, euler), paint);
}

MeshParts& MeshParts::Extrude(const std::vector<Vec2>& outline, float depth, const Vec3& at, const Paint& paint,
                              const Vec3& euler) {
    return Add(MeshBuilder::Extrude(outline, depth), Place(at, euler), paint);
}

std::shared_ptr<const Mesh> MeshParts::Build() const {
    // Each call merges again into a new mesh, so shapes added later do not change one already
    // handed out.
    return std::make_shared<const Mesh>(MeshBuilder::Merge(parts_));
}

MeshRenderer* MeshParts::EmitOn(Object& target, std::vector<std::shared_ptr<Material>> materials,
                                bool castShadow) const {
    auto* r = target.AddComponent<MeshRenderer>();
    r->mesh = Build();
    // The list needs an entry for every slot the shapes use. Renderers given the same list share
    // its materials, so tinting one of those materials shows on all of them.
    r->SetSharedMaterials(std::move(materials));
    r->castShadow = castShadow;
    return r;
}

MeshRenderer* MeshParts::EmitOn(Object& target, bool castShadow) const {
    // One material serves only slot 0, so parts with other slots need the overload that takes a
    // list.
    return EmitOn(target, {Material::Create(Color::White())}, castShadow);
}

MeshRenderer* MeshParts::Emit(const char* name, Object* parent, bool castShadow) const {
    return EmitOn(*Object::Create(name, parent), castShadow);
}

}  // namespace ravel::kit
