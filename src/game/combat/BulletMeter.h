#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel {
class Image;
}

namespace ravel::game {

class BulletMeterBullet;

// The HUD's ammunition meter: one icon per round of the magazine, stacked
// upward (two staggered columns for more than 12), or for the laser an energy
// meter that drains while it fires and refills while it rests. It also runs
// the refill of a reload, one round at a time.
//
// Units: the meter is laid out in scene units (a screen one unit wide).
class BulletMeter : public Component {
    RAVEL_COMPONENT(BulletMeter)
public:
    // Icon spacing up the stack: one column up to kOneColumnMax rounds, two
    // columns at half the spacing above; a gun whose ammoImage is 1 halves it again.
    static constexpr int kOneColumnMax = 12;
    static constexpr float kSpacing = 0.034f, kTwoColumnSpacing = 0.017f;
    static constexpr float kSecondColumnOffset = -0.0195f;  // x of the second column's icons
    static constexpr float kIconTilt = 79.745f;             // the icons' z rotation: lying nearly flat
    // The laser's energy per physics step: spent while firing, regained at rest.
    static constexpr float kLaserDrain = 0.01f, kLaserRefill = 0.015f;
    static constexpr float kRefillShare = 0.5f;  // a reload's seconds per round: the gun's reloadSpd times this

    std::vector<Ref<BulletMeterBullet>> bullets;  // the icons, bottom first
    Ref<Object> bulletRef;                        // the hidden icon template; its place is the first icon's
    Ref<Object> laserMeter;
    Ref<Image> laserMeterFill;  // the energy left, 0..1

    static void Reflect(TypeBuilder& t);

    // amt icons for a magazine of amt, or the laser's meter alone.
    void MakeBullets(int amt, bool isLaser);
    void ClearBullets();
    // The first amt icons show loaded.
    void SetCount(int amt);
    // One round back into the magazine; again after the gun's time per round until it is full.
    void BeginReload();
    void CancelReload();
    void EndReload();

    void FixedUpdate() override;
};

}  // namespace ravel::game
