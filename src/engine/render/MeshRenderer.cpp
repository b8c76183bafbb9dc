/*
 * Tracks the enabled renderers and gives each one private materials only when asked. OnEnable and
 * OnDisable maintain one list shared by all worlds, which Enabled() filters for the world being
 * asked about. Materials start out shared; material() and materials() go through MakeOwn, which
 * replaces a slot with a copy once and flags it.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/World.h"

namespace ravel {

namespace {

// Enabled renderers, in enabling order. Refs, because tearing a world down runs
// no OnDisable: a renderer freed that way reads as empty and is dropped.
std::vector<Ref<MeshRenderer>>& EnabledRenderers() {
    static std::vector<Ref<MeshRenderer>> renderers;
    return renderers;
}

}  // namespace

void MeshRenderer::MakeOwn(size_t index) {
    std::vector<bool>& own = owned_.own;
    // The flags may be shorter than the list, after SetSharedMaterials or in a copied renderer;
    // missing ones mean shared.
    if (own.size() < materials_.size()) own.resize(materials_.size(), false);
    if (own[index]) return;
    // Only this slot is redirected, so other holders keep the old material. A null slot stays
    // null.
    if (materials_[index]) materials_[index] = std::make_shared<Material>(*materials_[index]);
    own[index] = true;
}

Material* MeshRenderer::material() {
    if (materials_.empty()) return nullptr;
    MakeOwn(0);
    return materials_.front().get();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) MakeOwn(i);
    return materials_;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    // Without this, old flags would pass the new shared materials off as own, and edits would
    // reach other renderers.
    owned_.own.clear();
}

Material* MeshRenderer::MaterialForPart(int part) const {
    if (materials_.empty()) return nullptr;
    // With two materials, part 5 gives index 1 and part -1 gives 0.
    const size_t i = std::min(static_cast<size_t>(std::max(part, 0)), materials_.size() - 1);
    return materials_[i].get();
}

Bounds MeshRenderer::worldBounds() const {
    const Mat4 world = transform().localToWorldMatrix();
    if (!mesh) {
        const Vec3 p = world.GetTranslation();
        return {p, p};
    }
    return mesh->bounds().Transformed(world);
}

std::vector<MeshRenderer*> MeshRenderer::Enabled(const World& world) {
    auto& all = EnabledRenderers();
    // Drops freed renderers first, as the loop below dereferences each entry.
    all.erase(std::remove_if(all.begin(), all.end(), [](const Ref<MeshRenderer>& r) { return !r; }), all.end());
    std::vector<MeshRenderer*> out;
    out.reserve(all.size());
    for (const Ref<MeshRenderer>& r : all) {
        MeshRenderer* m = r.get();
        if (&m->object().world() == &world && m->isActiveAndEnabled()) out.push_back(m);
    }
    return out;
}

void MeshRenderer::OnEnable() { EnabledRenderers().push_back(this); }

void MeshRenderer::OnDisable() {
    auto& all = EnabledRenderers();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Ref<MeshRenderer>& r) { return !r || r == this; }),
              all.end());
}

}  // namespace ravel
