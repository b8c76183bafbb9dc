#pragma once
#include "content/MainSceneLayers.h"

// The boss of a boss road ("ZombieBoss"): three full giants that differ in
// build and colour, the simple early one, the faces and the shout, the thrown
// zombie; and its health bar on the HUD.
//
//   ZombieBoss            Boss, kinematic Rigidbody, body collider (layer 2), disabled ChunkSticker
//     BossRoot
//       Variations        one child per full model, each:
//         BossModel_<n>   Animator ("Walk", "Throw", "Eat", "Death")
//           Geom          the torso, at hip height; Head (with its Face anchor), arms, legs
//           Rig           HeadBox and BodyBox (BoxHitter triggers)
//     AmongRoot/AmongModel  the simple model, built the same way
//     RegularEyes, GooglyEyes  hung on the model's Face anchor by the boss
//     BossSpeech          the shout's bubble (world space, facing the camera)
//     HandZombie          the thrown zombie's template, hidden, where the raised hand holds it
//     BulletHit, Explode, Nuke  effects
//     Treasure            the chest, when its template exists
namespace ravel::content::level::boss {

void RegisterTemplates();
// The boss's health bar at the top of the HUD, and the throw's screen.
void Build(MainSceneLayers& scene);

}  // namespace ravel::content::level::boss
