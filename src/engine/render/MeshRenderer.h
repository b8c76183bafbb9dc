#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace ravel {

class World;

// Draws a mesh at its object's transform. Part i of the mesh uses materials[i]
// (the last material when there are fewer; a mesh without sub-meshes uses the
// first). A copy of the object shares the meshes and the materials.
class MeshRenderer : public Component {
    RAVEL_COMPONENT(MeshRenderer)
public:
    std::shared_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    // A soft blob shadow on the ground under it (characters, vehicles, props).
    bool castShadow = false;

    // The first material, or null.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    // Makes this the only material.
    void SetMaterial(std::shared_ptr<Material> m) { materials.assign(1, std::move(m)); }
    // The material for part i of the mesh, or null when there is none.
    Material* MaterialForPart(int part) const;

    // The mesh's bounds through the object's world matrix (empty at the object's
    // position without a mesh).
    Bounds worldBounds() const;

    // The enabled renderers on active objects of the world, in the order they
    // were enabled.
    static std::vector<MeshRenderer*> Enabled(const World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ravel
