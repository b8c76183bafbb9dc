#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel {
class Image;
class ParticleSystem;
}  // namespace ravel

namespace ravel::game {

class GrenadePiece;

// The street's grenade (LevelRunner's grenadeExplode). Kills charge it; once
// charged the HUD's grenade button shows, and a tap throws it down the street,
// where 1.2 s later it kills every zombie in front of the street's line, with
// a flash, a burst, a scorch mark, a slow-motion dip and debris. The first
// zombie to reach the runner fills it and slows the game to teach the throw.
//
// Per street: empty -> charging (a step per kill; the button shows its cover
// receding but takes no press) -> ready (the button takes the press, sparkles,
// pulse) -> thrown (bombUsed; kills charge no more) -> exploded. ResetBomb at
// the next street's start empties it again.
//
// The object carrying it is where the blast happens; the bomb starts in the
// player's reach. bombFill and bombTutorial live on the HUD's grenade button
// (Core's bombButton) and are found there, by the names below, when the
// grenade wakes.
class Grenade : public Component {
    RAVEL_COMPONENT(Grenade)
public:
    static constexpr const char* kFillName = "BombFill";
    static constexpr const char* kTutorialName = "BombTutorial";
    static constexpr int kBombMax = 7;
    static constexpr float kTutorialTimeScale = 0.2f;
    // The bomb's pulse while ready: from kBombScale to kBombPulseScale and back
    // twice, every kPulseSeconds; KillPulse leaves it at kBombRestScale.
    static constexpr float kBombScale = 0.3916811f, kBombPulseScale = 0.43f, kBombRestScale = 0.1f;
    static constexpr float kPulseSeconds = 1.5f;
    // The throw, one step's forces in world axes (+z down the street), and the fuse.
    static constexpr float kThrowForward = 600, kThrowUp = 500, kThrowLeft = 50;
    static constexpr float kFuseSeconds = 1.2f;
    // Only zombie trucks nearer than this (street x) are blown up, whatever else dies.
    static constexpr float kCarReachX = -35.04f;
    static constexpr int kCarPieces = 25;

    std::vector<Ref<GrenadePiece>> pieces;  // debris templates, inactive
    Ref<ParticleSystem> particles;          // the blast
    Ref<ParticleSystem> sparkles;           // plays while the grenade is ready
    Ref<Object> groundMarker;               // the scorch mark, hidden until the blast
    Ref<Object> bomb;                       // the grenade, its rigid body kinematic until thrown
    Ref<Object> bombBkgd, bombTxt;          // hidden on the throw
    Ref<Image> bombFill;                    // charge cover on the button: fill 1 empty, 0 charged
    Ref<Image> bombTutorial;                // the pointer at the button
    int bombCounter = 0;                    // kills counted toward the charge
    bool bombUsed = false;                  // the grenade of this street has been thrown

    static void Reflect(TypeBuilder& t);
    void Awake() override;

    // ---- charging
    void ResetBomb();  // empty, sparkles off, the button hidden
    void FillBomb();   // one kill, shown on the button; the kBombMax-th readies it (later ones show it again)
    void MaxBomb();    // ready at once
    void ShowBomb();   // the bomb and the button shown, sparkles, the pulse
    void Pulse();
    void KillPulse();

    // ---- the tutorial: the game at 0.2, the pointer at the button, no crosshair
    // Nothing while the pointer shows or without a live zombie on the street.
    void ShowTutorial();
    void PulseArrow();
    void EndTutorial();  // only while the pointer shows: full speed, crosshair home

    // ---- the throw and the blast
    void Throw();    // the bomb flies; "Explode" after kFuseSeconds
    void Explode();  // the street's kills in front, then the flash, burst, dip and debris

private:
    int bombMax_ = kBombMax;  // kills needed
};

}  // namespace ravel::game
