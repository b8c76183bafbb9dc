#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace ravel {

class World;

// Draws a mesh at its object's transform. Part i of the mesh uses material i
// (the last material when there are fewer; a mesh without sub-meshes uses the
// first).
//
// Materials are shared until changed: a copy of the object shares the meshes and
// the materials, and the first call to material() or materials() gives this
// renderer its own copies (kept from then on), so one zombie's flash never
// touches another. Code that only reads colours (drawing) uses sharedMaterials()
// or MaterialForPart(), which never copy.
class MeshRenderer : public Component {
    RAVEL_COMPONENT(MeshRenderer)
public:
    std::shared_ptr<const Mesh> mesh;
    // A soft blob shadow on the ground under it (characters, vehicles, props).
    bool castShadow = false;

    // This renderer's own first material, copied from the shared one on first use;
    // null without materials.
    Material* material();
    // This renderer's own materials, each copied from the shared one on first use.
    const std::vector<std::shared_ptr<Material>>& materials();
    // The current first material (shared or own) without copying it; null without materials.
    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // The current material for part i of the mesh without copying it, or null when there is none.
    Material* MaterialForPart(int part) const;

    // Makes m the only material, shared: material() will copy it first.
    void SetSharedMaterial(std::shared_ptr<Material> m) { SetSharedMaterials({std::move(m)}); }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);

    // The mesh's bounds through the object's world matrix (empty at the object's
    // position without a mesh).
    Bounds worldBounds() const;

    // The enabled renderers on active objects of the world, in the order they
    // were enabled.
    static std::vector<MeshRenderer*> Enabled(const World& world);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Which materials this renderer copied for itself, by index. A copy of the
    // renderer owns none of them.
    struct OwnFlags {
        std::vector<bool> own;
        OwnFlags() = default;
        OwnFlags(const OwnFlags&) {}
        OwnFlags& operator=(const OwnFlags&) {
            own.clear();
            return *this;
        }
    };
    void MakeOwn(size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    OwnFlags owned_;
};

}  // namespace ravel
