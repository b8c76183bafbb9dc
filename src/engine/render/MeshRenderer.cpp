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

Material* MeshRenderer::MaterialForPart(int part) const {
    if (materials.empty()) return nullptr;
    const size_t i = std::min(static_cast<size_t>(std::max(part, 0)), materials.size() - 1);
    return materials[i].get();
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
    all.erase(std::remove_if(all.begin(), all.end(), [](const Ref<MeshRenderer>& r) { return !r; }),
              all.end());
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
    all.erase(std::remove_if(all.begin(), all.end(),
                             [this](const Ref<MeshRenderer>& r) { return !r || r == this; }),
              all.end());
}

}  // namespace ravel
