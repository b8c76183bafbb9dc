/*
 * Sets off a bomber's bomb with the effects of GrenadeBlast. Explode asks the street for the kills
 * around zomb before it scatters debris, because their number decides how many pieces fly.
 */
#include "game/combat/GrenadeExploder.h"

#include "engine/render/ParticleSystem.h"
#include "game/combat/GrenadeBlast.h"
#include "game/combat/GrenadePiece.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"

namespace ravel::game {

void GrenadeExploder::Reflect(TypeBuilder& t) {
    t.References("pieces", &GrenadeExploder::pieces)
        .Reference("particles", &GrenadeExploder::particles)
        .Reference("groundMarker", &GrenadeExploder::groundMarker)
        .Reference("zomb", &GrenadeExploder::zomb)
        .Reference("bomb", &GrenadeExploder::bomb);
}

void GrenadeExploder::Explode() {
    GrenadeBlast::Flash();
    if (bomb) bomb->SetActive(false);
    LevelRunner* street = LevelRunner::Current();
    // Without a street or a zomb this is 0, and the blast still plays with 10 pieces.
    const int kills = street && zomb ? street->GrenadeExplodedZomb(*zomb) : 0;
    GrenadeBlast::Burst(particles.get(), groundMarker.get());
    GrenadeBlast::Dip(object(), 0);
    GrenadeBlast::Scatter(pieces, object(), GrenadeBlast::PiecesForBomberKills(kills));
}

}  // namespace ravel::game
