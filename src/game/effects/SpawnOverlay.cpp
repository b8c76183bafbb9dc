/*
 * Clones icons under the overlay, each with a later start, and converts other objects' world
 * positions into the overlay's local units.
 */
#include "game/effects/SpawnOverlay.h"

#include "engine/core/Templates.h"

namespace ravel::game {

void SpawnOverlay::SpawnSenders(SpawnSender& sender, int amt, const Vec3& spawn, const Vec3& dest, int mod) {
    for (int i = 0; i < amt; ++i) {
        SpawnSender* copy = Instantiate(sender, &object());
        if (!copy) return;
        copy->transform().SetLocalPosition(spawn);
        copy->_dest = dest;
        copy->_mod = mod;
        // The delay grows with the index: the first copy has 0 s, the fifth (i = 4) 0.2 s.
        copy->Invoke(&SpawnSender::SendMe, 0.05f * static_cast<float>(i));
    }
}

Vec3 SpawnOverlay::PointOf(const Object& o) const {
    Vec3 p = transform().InverseTransformPoint(o.transform().position());
    p.z = 0;
    return p;
}

}  // namespace ravel::game
