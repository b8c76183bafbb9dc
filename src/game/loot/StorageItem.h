#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace ravel::game {

// One supply crate of the storage room: the closed crate, and under
// chestRewardObj the prize models, one per reward id (gold coin stacks and cash
// bundles of growing size). Opened, the crate is gone and its prize shows,
// turning on the spot, with a puff of sparks (a bigger golden one for the best
// prize).
class StorageItem : public Component {
    RAVEL_COMPONENT(StorageItem)
public:
    static constexpr float kTurnPerStep = 2;     // degrees about the vertical, each physics step a prize shows
    static constexpr float kPopSeconds = 0.35f;  // a prize grows from nothing to its size as its crate opens

    Ref<ParticleSystem> particleNormal;
    Ref<ParticleSystem> particleBest;
    Ref<Object> chestRewardObj;            // holds the prize models
    Ref<Object> crate;                     // the closed crate
    std::vector<Ref<Object>> rewardItems;  // the prize models, by reward id (MakeRewardItems)

    static void Reflect(TypeBuilder& t);

    // Closed: the crate shown, no prize.
    void ResetMe();
    // Opened: only prize model id shown, popping up to its size, the crate
    // hidden, and the sparks.
    void GiveItem(bool isBest, int id);
    // The prize models from the children of chestRewardObj, once.
    void MakeRewardItems();
    // A prize shown turns kTurnPerStep degrees.
    void FixedUpdate() override;

private:
    Vec3 prizeScale_ = Vec3::One();  // chestRewardObj's own scale, taken with the prize models
};

}  // namespace ravel::game
