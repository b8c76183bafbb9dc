#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/effects/SpawnSender.h"

namespace ravel::game {

// The canvas the fly-ins cross: the moral icons after an answer to the save
// question. Positions are canvas units from the screen's centre.
class SpawnOverlay : public Component {
    RAVEL_COMPONENT(SpawnOverlay)
public:
    Ref<SpawnSender> moralSender;  // Editor. The hidden icon copied for each one

    static void Reflect(TypeBuilder& t) { t.Reference("moralSender", &SpawnOverlay::moralSender).Required(); }

    // amt copies of sender under the overlay at spawn, flying to dest with mod,
    // leaving one every 0.05 s.
    void SpawnSenders(SpawnSender& sender, int amt, const Vec3& spawn, const Vec3& dest, int mod);
    // Where o stands, in the overlay's units (z 0): a button or a bar on
    // another screen, for a fly-in to leave from or land on.
    Vec3 PointOf(const Object& o) const;
};

}  // namespace ravel::game
