#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace ravel {
class ParticleSystem;
}

namespace ravel::game {

// One gun model of a model row (GunContainer): its muzzle flash, the slide of
// the pistols, the laser's beam, and the black silhouette of a gun not owned.
class GunBase : public Component {
    RAVEL_COMPONENT(GunBase)
public:
    Ref<ParticleSystem> particle;  // the muzzle flash
    int32_t id = 0;                // the catalogue id of the gun it shows
    // The model's own material and its children's (by child index; null for a
    // child without a renderer), kept by the first ToggleBlack.
    std::shared_ptr<Material> savedMaterial;
    std::vector<std::shared_ptr<Material>> childMaterials;
    bool hasSetBase = false;  // the materials above are kept
    Ref<Object> animObj0;     // the slide that kicks back (the pistols); empty for the others
    Ref<Object> laser;        // the beam, shown while a laser fires
    bool isLaser = false;

    static void Reflect(TypeBuilder& t) {
        t.Reference("particle", &GunBase::particle)
            .Reference("animObj0", &GunBase::animObj0)
            .Reference("laser", &GunBase::laser);
    }

    void FireMe();       // flash; the laser also shows its beam
    void UnfireMe();     // the laser hides its beam
    void PlayGunAnim();  // the slide's kick, for the pistol and the Kolt 45
    // on: the whole model black, the look of a gun not owned; off: its own materials back.
    void ToggleBlack(bool on);
    void SetInitialSavedMaterials();

    // How far the slide kicks back along the model's x, and how long it takes to return.
    static constexpr float kSlideKick = 0.033f;
    static constexpr float kSlideReturnSeconds = 0.2f;
};

}  // namespace ravel::game
