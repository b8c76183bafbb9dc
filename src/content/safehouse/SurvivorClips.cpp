/*
 * Builds the keyframe clips of the survivors and gathers them under state names, one controller
 * for people and one for four-legged animals. Small helpers make the key lists, Gait, Idle, Bound
 * and Seated combine them into clips for the recurring movements, and PersonStates and
 * AnimalStates add the one-off clips and register the lot. Clips address body parts by path, so
 * the model builders must use the same node names. Heights are absolute positions in rig units
 * derived from the gait's hip or body height, not offsets from the model's rest pose.
 */
#include "content/safehouse/SurvivorClips.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/render/AnimationClip.h"

namespace ravel::content::safehouse {

namespace {

using Keys = std::vector<AnimationClip::Key>;

// Keys at the given times.
Keys At(std::initializer_list<std::pair<float, Vec3>> keys) {
    Keys out;
    for (const auto& [time, value] : keys) out.push_back({time, value});
    return out;
}
// a, b, a over one period: a swing.
Keys Swing(float period, Vec3 a, Vec3 b) { return At({{0, a}, {period / 2, b}, {period, a}}); }
// low, high, low, high, low over one period: a bob on every step.
Keys Bob(float period, Vec3 low, Vec3 high) {
    // Two peaks per period, one for each foot: a 0.5 s run peaks at 0.125 s and 0.375 s, while a
    // Swing of the same period moves each leg there and back once.
    return At({{0, low}, {period / 4, high}, {period / 2, low}, {period * 3 / 4, high}, {period, low}});
}
// One pose held.
Keys Hold(Vec3 v) { return At({{0, v}}); }

// Once clips blend into their last pose over `t` seconds from the pose of the
// first key.
Keys Ease(float t, Vec3 from, Vec3 to) { return At({{0, from}, {t, to}}); }

// Callers give their last moving key the time passed as length, so in a looping clip the closing
// pose meets the opening one without a jump.
std::shared_ptr<AnimationClip> Clip(float length, bool loop = true) {
    auto c = std::make_shared<AnimationClip>();
    c->length = length;
    c->loop = loop;
    return c;
}

// ---- people

constexpr const char* kHips = "Rig/Hips";
// Paths start below the object that holds the Animator. Legs and Upper are both children of Hips,
// so moving or leaning the hips carries the whole body, and limb angles add to that lean.
constexpr const char* kLegL = "Rig/Hips/Legs/LegL";
constexpr const char* kLegR = "Rig/Hips/Legs/LegR";
constexpr const char* kArmL = "Rig/Hips/Upper/ArmL";
constexpr const char* kArmR = "Rig/Hips/Upper/ArmR";

// Both arms forward and in, under the baby.
constexpr Vec3 kHoldL{-48, 0, 30};
// Mirrors kHoldL. Angles are degrees: negative x swings a hanging limb forward, and since L limbs
// sit at negative x, positive z brings an L limb inward while negative z opens it outward. R limbs
// take the opposite z.
constexpr Vec3 kHoldR{-48, 0, -30};

// A walking or running gait: legs and arms swing against each other, the hips
// bob on each step and lean into it.
std::shared_ptr<AnimationClip> Gait(const PersonGait& g, float period, float legSwing, float armSwing, float bob,
                                    float lean, bool armsUp = false) {
    auto c = Clip(period);
    const float h = g.hipHeight;
    // Stride scales only the swing angles. A child's 0.9 turns the run's 45 degree leg swing into
    // 40.5, while bob and lean stay as passed.
    legSwing *= g.stride;
    armSwing *= g.stride;
    c->Part(kHips).position = Bob(period, {0, h, 0}, {0, h + bob, 0});
    c->Part(kHips).euler = Hold({lean, 0, 0});
    c->Part(kLegL).euler = Swing(period, {-legSwing, 0, 0}, {legSwing, 0, 0});
    c->Part(kLegR).euler = Swing(period, {legSwing, 0, 0}, {-legSwing, 0, 0});
    // Carrying wins over armsUp, so a carrier's arms stay around the baby in the happy walk too.
    if (g.carriesBaby) {
        c->Part(kArmL).euler = Hold(kHoldL);
        c->Part(kArmR).euler = Hold(kHoldR);
    } else if (armsUp) {
        // Raised arms use fixed angles and ignore armSwing. One arm is at its highest, 150
        // degrees, while the other is at 120, so they wave in turn.
        c->Part(kArmL).euler = Swing(period, {-10, 0, -150}, {-10, 0, -120});
        c->Part(kArmR).euler = Swing(period, {-10, 0, 120}, {-10, 0, 150});
    } else {
        // Each arm starts opposite to the leg on its own side, so the left arm goes forward
        // together with the right leg.
        c->Part(kArmL).euler = Swing(period, {armSwing, 0, -8}, {-armSwing, 0, -8});
        c->Part(kArmR).euler = Swing(period, {-armSwing, 0, 8}, {armSwing, 0, 8});
    }
    return c;
}

// Standing still, breathing; a carrier rocks the baby.
std::shared_ptr<AnimationClip> Idle(const PersonGait& g, bool holding) {
    // The holding flag is separate from g.carriesBaby because StandingBaby needs the cradling arms
    // on anyone's model. Here h falls by 0.01 at mid-clip as the breath goes out.
    auto c = Clip(2.4f);
    const float h = g.hipHeight;
    c->Part(kHips).position = Swing(2.4f, {0, h, 0}, {0, h - 0.01f, 0});
    c->Part(kHips).euler = Swing(2.4f, {0, 0, -2}, {0, 0, 2});
    c->Part(kLegL).euler = Hold({0, 0, -2});
    c->Part(kLegR).euler = Hold({0, 0, 2});
    if (holding) {
        c->Part(kArmL).euler = Swing(2.4f, kHoldL, kHoldL + Vec3{8, 0, 0});
        c->Part(kArmR).euler = Swing(2.4f, kHoldR, kHoldR + Vec3{8, 0, 0});
    } else {
        c->Part(kArmL).euler = Swing(2.4f, {0, 0, -6}, {4, 0, -9});
        c->Part(kArmR).euler = Swing(2.4f, {0, 0, 6}, {4, 0, 9});
    }
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> PersonStates(const PersonGait& g) {
    const float h = g.hipHeight;
    // Tempo shortens the period: at 1.25 the step is 0.8, so a run cycle takes 0.4 s instead of
    // 0.5 s. Only the gaits use it; the other clips keep fixed lengths.
    const float step = 1 / g.tempo;
    auto set = std::make_shared<AnimatorController>();

    auto run = Gait(g, 0.5f * step, 45, 50, 0.06f * h, 14);
    auto walking = Gait(g, 0.9f * step, 24, 22, 0.025f * h, 2);
    set->AddState("Run", run);
    set->AddState("Walking", walking);
    // Walk and Walking are two names for one shared clip, so an edit to it shows in both.
    set->AddState("Walk", walking);
    // The arm swing is 0 because armsUp replaces that branch; the lean of -4 tips the body
    // slightly back.
    set->AddState("Happy", Gait(g, 0.6f * step, 26, 0, 0.09f * h, -4, true));
    set->AddState("Sad", Gait(g, 1.2f * step, 14, 6, 0.012f * h, 16));
    set->AddState("Standing", Idle(g, g.carriesBaby));
    set->AddState("StandingBaby", Idle(g, true));

    // Seated: thighs forward, hands on the knees.
    auto sit = Clip(3);
    // The legs have no knees, so sitting lowers the hips to 0.55 of their height, 0.484 for hips
    // at 0.88, and turns the whole leg 84 degrees forward. The last keys of Jump repeat this pose;
    // change the two together.
    sit->Part(kHips).position = Swing(3, {0, h * 0.55f, 0}, {0, h * 0.55f + 0.01f, 0});
    sit->Part(kHips).euler = Hold({-6, 0, 0});
    sit->Part(kLegL).euler = Hold({-84, 0, -4});
    sit->Part(kLegR).euler = Hold({-84, 0, 4});
    sit->Part(kArmL).euler = g.carriesBaby ? Hold(kHoldL) : Hold({-38, 0, -4});
    sit->Part(kArmR).euler = g.carriesBaby ? Hold(kHoldR) : Hold({-38, 0, 4});
    set->AddState("Sit", sit);

    // Sobbing into the hands.
    auto crying = Clip(0.7f);
    // Bob gives two sobs per 0.7 s cycle while the hips rock forward once.
    crying->Part(kHips).position = Bob(0.7f, {0, h, 0}, {0, h + 0.02f, 0});
    crying->Part(kHips).euler = Swing(0.7f, {12, 0, 0}, {18, 0, 0});
    crying->Part(kLegL).euler = Hold({0, 0, -3});
    crying->Part(kLegR).euler = Hold({0, 0, 3});
    crying->Part(kArmL).euler = Swing(0.7f, {-128, -20, 24}, {-136, -20, 20});
    crying->Part(kArmR).euler = Swing(0.7f, {-128, 20, -24}, {-136, 20, -20});
    set->AddState("Crying", crying);

    // Popping up out of the chest, waving both arms.
    auto chest = Clip(0.8f);
    chest->Part(kHips).position = Swing(0.8f, {0, h, 0}, {0, h + 0.08f * h, 0});
    chest->Part(kLegL).euler = Hold({0, 0, 0});
    chest->Part(kLegR).euler = Hold({0, 0, 0});
    chest->Part(kArmL).euler = Swing(0.8f, {0, 0, -160}, {0, 0, -125});
    // The arms are out of step: the left starts at 160 degrees as the right starts at 125.
    chest->Part(kArmR).euler = Swing(0.8f, {0, 0, 125}, {0, 0, 160});
    set->AddState("Chest", chest);

    // Cheering: jumps with both fists up; the other way pumps one fist.
    auto cheer = Clip(0.6f);
    // The jump peaks at mid-clip, 18 percent above standing height. The legs are bent forward on
    // the ground and straighten at the top.
    cheer->Part(kHips).position = At({{0, {0, h, 0}}, {0.3f, {0, h * 1.18f, 0}}, {0.6f, {0, h, 0}}});
    cheer->Part(kLegL).euler = At({{0, {-20, 0, 0}}, {0.3f, {6, 0, -6}}, {0.6f, {-20, 0, 0}}});
    cheer->Part(kLegR).euler = At({{0, {-20, 0, 0}}, {0.3f, {6, 0, 6}}, {0.6f, {-20, 0, 0}}});
    cheer->Part(kArmL).euler = Swing(0.6f, {-20, 0, -150}, {-20, 0, -170});
    cheer->Part(kArmR).euler = Swing(0.6f, {-20, 0, 150}, {-20, 0, 170});
    set->AddState("Cheer", cheer);
    auto cheer1 = Clip(0.5f);
    cheer1->Part(kHips).position = Bob(0.5f, {0, h, 0}, {0, h + 0.04f * h, 0});
    cheer1->Part(kHips).euler = Swing(0.5f, {0, -10, 0}, {0, 10, 0});
    cheer1->Part(kLegL).euler = Hold({0, 0, -6});
    cheer1->Part(kLegR).euler = Hold({0, 0, 6});
    cheer1->Part(kArmL).euler = Hold({-30, 0, -10});
    cheer1->Part(kArmR).euler = Swing(0.5f, {0, 0, 120}, {0, 0, 175});
    set->AddState("Cheer 1", cheer1);

    // Caught: falls on the back, arms flung out; tripped: falls on the face.
    auto die = Clip(0.45f, false);
    // Die and Fall do not loop, so they end lying down. Their final heights, 0.16 and 0.18, are
    // plain rig units rather than shares of h, because a body on the ground rests on its own
    // thickness. The first keys are a running pose, legs 30 degrees apart from upright, so the
    // change from Run is small.
    die->Part(kHips).position = Ease(0.45f, {0, h, 0}, {0, 0.16f, -0.2f});
    die->Part(kHips).euler = Ease(0.45f, {10, 0, 0}, {-84, 0, 0});
    die->Part(kLegL).euler = Ease(0.45f, {-30, 0, 0}, {-10, 0, -12});
    die->Part(kLegR).euler = Ease(0.45f, {30, 0, 0}, {-20, 0, 10});
    die->Part(kArmL).euler = Ease(0.45f, {0, 0, -20}, {-20, 0, -95});
    die->Part(kArmR).euler = Ease(0.45f, {0, 0, 20}, {-20, 0, 95});
    set->AddState("Die", die);
    auto fall = Clip(0.4f, false);
    fall->Part(kHips).position = Ease(0.4f, {0, h, 0}, {0, 0.18f, 0.3f});
    fall->Part(kHips).euler = Ease(0.4f, {14, 0, 0}, {82, 0, 0});
    fall->Part(kLegL).euler = Ease(0.4f, {-30, 0, 0}, {20, 0, -6});
    fall->Part(kLegR).euler = Ease(0.4f, {30, 0, 0}, {35, 0, 6});
    fall->Part(kArmL).euler = Ease(0.4f, {0, 0, -10}, {-165, 0, -20});
    fall->Part(kArmR).euler = Ease(0.4f, {0, 0, 10}, {-165, 0, 20});
    set->AddState("Fall", fall);

    // Aboard the vehicle in one leap, over the 0.5 s the street moves the
    // figure into the seat: a crouch, a tucked arc with the arms up, landing
    // seated.
    auto jump = Clip(0.5f, false);
    // Each track has its own key times. The hips dip to 0.72 h, peak at 2.3 h at 0.26 s, drop to
    // 0.85 h by 0.42 s and settle into the seat height in the last 0.08 s.
    jump->Part(kHips).position = At({{0, {0, h, 0}},
                                     {0.08f, {0, h * 0.72f, 0}},
                                     {0.26f, {0, h * 2.3f, 0}},
                                     {0.42f, {0, h * 0.85f, 0}},
                                     {0.5f, {0, h * 0.55f, 0}}});
    // Starts at the run's lean of 14 degrees and ends at the -6 of Sit, so the leap joins both
    // states without a visible snap.
    jump->Part(kHips).euler = At({{0, {14, 0, 0}}, {0.08f, {24, 0, 0}}, {0.26f, {-8, 0, 0}}, {0.5f, {-6, 0, 0}}});
    jump->Part(kLegL).euler =
        At({{0, {-20, 0, 0}}, {0.08f, {-50, 0, -4}}, {0.26f, {-95, 0, -8}}, {0.5f, {-84, 0, -4}}});
    jump->Part(kLegR).euler = At({{0, {20, 0, 0}}, {0.08f, {-50, 0, 4}}, {0.26f, {-95, 0, 8}}, {0.5f, {-84, 0, 4}}});
    if (g.carriesBaby) {
        jump->Part(kArmL).euler = Hold(kHoldL);
        jump->Part(kArmR).euler = Hold(kHoldR);
    } else {
        jump->Part(kArmL).euler =
            At({{0, {30, 0, -8}}, {0.08f, {50, 0, -10}}, {0.26f, {-20, 0, -160}}, {0.5f, {-38, 0, -4}}});
        jump->Part(kArmR).euler =
            At({{0, {-30, 0, 8}}, {0.08f, {50, 0, 10}}, {0.26f, {-20, 0, 160}}, {0.5f, {-38, 0, 4}}});
    }
    set->AddState("Jump", jump);

    // Dancing on the city screen: hips swaying on the beat, arms pumping in turn.
    auto dance = Clip(0.8f);
    // The hips bob twice while they sway over and back once, which puts a bounce on each side of
    // the sway.
    dance->Part(kHips).position = Bob(0.8f, {0, h * 0.96f, 0}, {0, h * 1.02f, 0});
    dance->Part(kHips).euler = Swing(0.8f, {0, -14, -6}, {0, 14, 6});
    dance->Part(kLegL).euler = Swing(0.8f, {-18, 0, -4}, {4, 0, -8});
    dance->Part(kLegR).euler = Swing(0.8f, {4, 0, 8}, {-18, 0, 4});
    if (g.carriesBaby) {
        dance->Part(kArmL).euler = Swing(0.8f, kHoldL, kHoldL + Vec3{12, 0, 0});
        dance->Part(kArmR).euler = Swing(0.8f, kHoldR, kHoldR + Vec3{12, 0, 0});
    } else {
        // The arms trade places at half time: the left goes from 165 degrees down to 40 while the
        // right rises from 40 to 165.
        dance->Part(kArmL).euler = Swing(0.8f, {-20, 0, -165}, {-40, 0, -40});
        dance->Part(kArmR).euler = Swing(0.8f, {-40, 0, 40}, {-20, 0, 165});
    }
    set->AddState("Dance", dance);

    set->defaultState = "Run";
    return set;
}

// ---- animals

namespace {
constexpr const char* kBody = "Rig/Body";
constexpr const char* kHead = "Rig/Body/Head";
constexpr const char* kTail = "Rig/Body/Tail";
constexpr const char* kLegFL = "Rig/Body/LegFL";
constexpr const char* kLegFR = "Rig/Body/LegFR";
constexpr const char* kLegBL = "Rig/Body/LegBL";
constexpr const char* kLegBR = "Rig/Body/LegBR";

// Front and back pairs swing against each other (a bound); the tail wags.
std::shared_ptr<AnimationClip> Bound(const AnimalGait& g, float period, float swing, float bob, float wag) {
    auto c = Clip(period);
    const float h = g.bodyHeight;
    c->Part(kBody).position = Bob(period, {0, h, 0}, {0, h + bob, 0});
    c->Part(kBody).euler = Swing(period, {-4, 0, 0}, {4, 0, 0});
    // Front legs share one direction and back legs the other. The right leg of each pair swings
    // only 0.8 as far, 33.6 degrees against 42 in the run, so the two do not move as one.
    c->Part(kLegFL).euler = Swing(period, {-swing, 0, 0}, {swing, 0, 0});
    c->Part(kLegFR).euler = Swing(period, {-swing * 0.8f, 0, 0}, {swing * 0.8f, 0, 0});
    c->Part(kLegBL).euler = Swing(period, {swing, 0, 0}, {-swing, 0, 0});
    c->Part(kLegBR).euler = Swing(period, {swing * 0.8f, 0, 0}, {-swing * 0.8f, 0, 0});
    c->Part(kTail).euler = Swing(period, {50, -wag, 0}, {50, wag, 0});  // raised
    c->Part(kHead).euler = Hold({0, 0, 0});
    return c;
}

std::shared_ptr<AnimationClip> Seated(const AnimalGait& g, float wag, float headTilt) {
    auto c = Clip(0.8f);
    const float h = g.bodyHeight;
    // Legs and head are children of the body, so their angles must undo its 32 degree upward tilt.
    // Front legs at 32 come out upright; back legs at -58 add up to -90 and lie flat forward.
    c->Part(kBody).position = Hold({0, h * 0.8f, -0.05f});
    c->Part(kBody).euler = Hold({-32, 0, 0});
    c->Part(kLegFL).euler = Hold({32, 0, 0});
    c->Part(kLegFR).euler = Hold({32, 0, 0});
    c->Part(kLegBL).euler = Hold({-58, 0, 0});
    c->Part(kLegBR).euler = Hold({-58, 0, 0});
    // With no extra tilt the head ends 6 degrees above level, as 26 - 32 = -6. Crying passes 24
    // and hangs it 18 degrees down; Chest passes -10 and lifts it 16 degrees up.
    c->Part(kHead).euler = Swing(0.8f, {26 + headTilt, 0, -4}, {26 + headTilt, 0, 4});
    c->Part(kTail).euler = Swing(0.8f, {10, -wag, 0}, {10, wag, 0});
    return c;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimalStates(const AnimalGait& g) {
    const float step = 1 / g.tempo;
    const float h = g.bodyHeight;
    auto set = std::make_shared<AnimatorController>();
    auto run = Bound(g, 0.36f * step, 42, 0.08f * h, 25);
    auto walk = Bound(g, 0.8f * step, 18, 0.02f * h, 15);
    set->AddState("Run", run);
    set->AddState("Walk", walk);
    set->AddState("Walking", walk);
    set->AddState("Happy", Bound(g, 0.45f * step, 28, 0.16f * h, 45));
    auto sad = Bound(g, 1.1f * step, 12, 0.01f * h, 4);
    // Replaces the level head that Bound has already set; the other tracks stay as they are.
    sad->Part(kHead).euler = Hold({30, 0, 0});
    set->AddState("Sad", sad);
    // A Bound with no leg swing is a standing animal: the slight bob, body tilt and tail wag
    // remain. The period is fixed, so tempo does not alter it.
    auto standing = Bound(g, 1.6f, 0, 0.01f * h, 18);
    set->AddState("Standing", standing);
    set->AddState("StandingBaby", standing);
    set->AddState("Sit", Seated(g, 20, 0));
    set->AddState("Crying", Seated(g, 2, 24));
    set->AddState("Chest", Seated(g, 45, -10));
    auto cheer = Bound(g, 0.5f, 10, 0.3f * h, 50);
    // Replaces Bound's even rocking with a tilt that stays nose-up, between 10 and 24 degrees.
    cheer->Part(kBody).euler = Swing(0.5f, {-10, 0, 0}, {-24, 0, 0});
    set->AddState("Cheer", cheer);
    set->AddState("Cheer 1", Bound(g, 0.4f, 30, 0.2f * h, 60));
    // Rolls on its side.
    auto die = Clip(0.4f, false);
    // The roll of 88 degrees about z lays the body on its side, and the height drops to 0.45 h
    // with it.
    die->Part(kBody).position = Ease(0.4f, {0, h, 0}, {0, h * 0.45f, 0});
    die->Part(kBody).euler = Ease(0.4f, {0, 0, 0}, {0, 0, 88});
    die->Part(kLegFL).euler = Ease(0.4f, {0, 0, 0}, {-30, 0, 0});
    die->Part(kLegBL).euler = Ease(0.4f, {0, 0, 0}, {30, 0, 0});
    die->Part(kTail).euler = Hold({10, 0, 0});
    set->AddState("Die", die);
    auto fall = Clip(0.4f, false);
    fall->Part(kBody).position = Ease(0.4f, {0, h, 0}, {0, h * 0.5f, 0.1f});
    fall->Part(kBody).euler = Ease(0.4f, {0, 0, 0}, {24, 0, -40});
    fall->Part(kLegFL).euler = Ease(0.4f, {0, 0, 0}, {-70, 0, 0});
    fall->Part(kLegFR).euler = Ease(0.4f, {0, 0, 0}, {-70, 0, 0});
    set->AddState("Fall", fall);
    // A leap aboard: crouch, stretch out in the air, land sitting.
    auto jump = Clip(0.5f, false);
    // With a body height of 0.45 the peak of 4.5 h is 2.025 rig units, about the 2.024 a person
    // reaches. The body and leg tracks end in the pose of Seated, so a change to Sit continues
    // from there; keep the two in step.
    jump->Part(kBody).position =
        At({{0, {0, h, 0}}, {0.08f, {0, h * 0.7f, 0}}, {0.26f, {0, h * 4.5f, 0}}, {0.5f, {0, h * 0.8f, -0.05f}}});
    jump->Part(kBody).euler = At({{0, {0, 0, 0}}, {0.08f, {10, 0, 0}}, {0.2f, {-24, 0, 0}}, {0.5f, {-32, 0, 0}}});
    for (const char* leg : {kLegFL, kLegFR})
        jump->Part(leg).euler = At({{0, {0, 0, 0}}, {0.08f, {30, 0, 0}}, {0.26f, {-60, 0, 0}}, {0.5f, {32, 0, 0}}});
    for (const char* leg : {kLegBL, kLegBR})
        jump->Part(leg).euler = At({{0, {0, 0, 0}}, {0.08f, {-40, 0, 0}}, {0.26f, {60, 0, 0}}, {0.5f, {-58, 0, 0}}});
    jump->Part(kTail).euler = Hold({60, 0, 0});
    jump->Part(kHead).euler = Hold({10, 0, 0});
    set->AddState("Jump", jump);
    // Dancing: hopping on its hind legs with the tail going.
    auto dance = Bound(g, 0.6f, 16, 0.25f * h, 60);
    // Keeps Bound's legs, bob and wagging tail but holds the body 40 to 50 degrees nose-up,
    // turning it from side to side.
    dance->Part(kBody).euler = Swing(0.6f, {-40, -10, 0}, {-50, 10, 0});
    set->AddState("Dance", dance);
    set->defaultState = "Run";
    return set;
}

}  // namespace ravel::content::safehouse
