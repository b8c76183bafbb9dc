/*
 * Drives the flash through the materials' emission colour, which a tween scales from white down to
 * black.
 */
#include "game/level/WhiteFlash.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace ravel::game {

namespace {
void SetEmission(const std::vector<Ref<MeshRenderer>>& renderers, float amount) {
    for (const Ref<MeshRenderer>& r : renderers)
        if (r)
            for (const auto& m : r->materials()) m->emissionColor = Color::White() * amount;
}
}  // namespace

void WhiteFlash(Object& owner, std::vector<Ref<MeshRenderer>> renderers) {
    SetEmission(renderers, 0);
    // The callback owns the list, since the parameter is gone by the time the tween runs.
    Tweens::Value(owner, 1, 0, 0.2f, [renderers = std::move(renderers)](float v) { SetEmission(renderers, v); });
}

}  // namespace ravel::game
