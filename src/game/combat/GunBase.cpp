/*
 * Drives one gun model: its particles, laser beam, slide and black silhouette. Gun calls the
 * firing methods around each shot, while ToggleBlack swaps materials and depends on a snapshot
 * taken once, before the first swap.
 */
#include "game/combat/GunBase.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/loot/GunList.h"
#include "game/loot/GunsMenu.h"

namespace ravel::game {

namespace {

// The guns menu's silhouette material while the menu is open; the same black
// for the screens that show a locked gun without it.
std::shared_ptr<Material> BlackMaterial() {
    if (GunsMenu* menu = gv::core ? gv::core->gunMenu.get() : nullptr; menu && menu->blackMat) return menu->blackMat;
    // Created on the first call that needs it and then shared by later ones.
    static const std::shared_ptr<Material> black = Material::Create(Color::Black());
    return black;
}

}  // namespace

void GunBase::FireMe() {
    if (particle) particle->Play();
    if (isLaser && laser) laser->SetActive(true);
}

// Only the beam is switched off; the particles are not stopped here.
void GunBase::UnfireMe() {
    if (isLaser && laser) laser->SetActive(false);
}

void GunBase::PlayGunAnim() {
    if (id != GunList::kPistol && id != GunList::kKolt45) return;
    Object* slide = animObj0;
    if (!slide) return;
    // A slide still returning from the last shot is stopped first, then thrown back at once. Its y
    // and z are kept, and its rest position is local x = 0.
    Tweens::Cancel(*slide);
    Vec3 p = slide->transform().localPosition();
    p.x = kSlideKick;
    slide->transform().SetLocalPosition(p);
    Tweens::MoveLocalX(*slide, 0, kSlideReturnSeconds).SetEase(Ease::OutQuad);
}

void GunBase::ToggleBlack(bool on) {
    // Has to come before the swap, or black itself would be saved as the gun's material.
    if (!hasSetBase) SetInitialSavedMaterials();
    const std::shared_ptr<Material> black = BlackMaterial();
    if (auto* own = object().GetComponent<MeshRenderer>()) {
        const std::shared_ptr<Material>& m = on ? black : savedMaterial;
        if (m) own->SetSharedMaterials({m, m, m});
    }
    const auto& children = object().children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto* r = children[i]->GetComponent<MeshRenderer>();
        if (!r) continue;
        if (on) {
            r->SetSharedMaterial(black);
        } else if (i < childMaterials.size() && childMaterials[i]) {
            r->SetSharedMaterial(childMaterials[i]);
        }
    }
}

void GunBase::SetInitialSavedMaterials() {
    hasSetBase = true;
    if (auto* own = object().GetComponent<MeshRenderer>(); own && !savedMaterial && !own->sharedMaterials().empty())
        savedMaterial = own->sharedMaterials().front();
    for (Object* child : object().children()) {
        auto* r = child->GetComponent<MeshRenderer>();
        // Children without a renderer or material still add a null, so that an index in the list
        // matches the child's position. A bare first child and a painted second one give {null,
        // material}, and ToggleBlack relies on the child order staying the same.
        childMaterials.push_back(r && !r->sharedMaterials().empty() ? r->sharedMaterials().front() : nullptr);
    }
}

}  // namespace ravel::game
