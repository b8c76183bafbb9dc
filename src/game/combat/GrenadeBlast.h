#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel {
class ParticleSystem;
}

namespace ravel::game {

class GrenadePiece;

// What the player's grenade and the bomber's bomb share when they go off: the
// white flash, the burst and scorch mark, the slow-motion dip and the debris.
struct GrenadeBlast {
    static constexpr float kFlashAlpha = 0.5f, kFlashSeconds = 0.5f;
    static constexpr float kMarkerSeconds = 5;  // the scorch mark's life
    // The dip: the time scale falls to kDipScale over kDipSeconds and climbs
    // back over as long again, the climb starting after recoveryDelay.
    static constexpr float kDipScale = 0.1f, kDipSeconds = 0.25f;
    static constexpr float kGrenadeRecoveryDelay = 0.15f;
    static constexpr float kPieceFadeDelay = 0.4f;  // then GrenadePiece::FadeOut
    static constexpr float kPieceScale = 2;
    static constexpr float kPieceForce = 1000, kPieceForceRadius = 3;
    static constexpr int kPieceSlotsBeyondTwo = 6;  // a piece of three or more slots is recoloured in six

    // Debris thrown for the kills of the player's grenade (none without a kill)
    // and of the bomber's bomb (always some).
    static int PiecesForKills(int kills);
    static int PiecesForBomberKills(int kills);

    // The Core's white image from half to no alpha, easing out.
    static void Flash();
    // The burst plays; the scorch mark shows and goes 5 s later (its DelayDestroyer).
    static void Burst(ParticleSystem* particles, Object* groundMarker);
    // The time scale's dip, carried by Core's tweens (owner's without a Core);
    // every update sets the physics step to the time scale's share of 0.02 s.
    static void Dip(Object& owner, float recoveryDelay);
    // count copies of random templates of pieces under at, thrown up and out from
    // just below it, in the street's zombie skin.
    static void Scatter(const std::vector<Ref<GrenadePiece>>& pieces, Object& at, int count);
};

}  // namespace ravel::game
