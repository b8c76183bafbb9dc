/*
 * Builds the zombie models out of simple shapes, one for each row of the table in Looks().
 * BuildZombie sets up the node tree, fills it with shapes chosen by the row's body type, adds the
 * extras, then fits hit boxes, clips, physics and game components to the result. Under the root,
 * Geom holds the visible parts and is moved by the clips, while Rig holds the hit boxes and the
 * elite icon and is not keyed by them. Clips find parts by node path, so the names in BuildZombie
 * and in Clip have to agree.
 */
#include "content/level/ZombieModels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "content/combat/GrenadeContent.h"
#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "engine/core/Templates.h"
#include "engine/math/Mat4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/GrenadeExploder.h"
#include "game/combat/GrenadePiece.h"
#include "game/level/BoxHitter.h"
#include "game/level/ChunkSticker.h"
#include "game/level/Zombie.h"

namespace ravel::content::level::zombies {

using kit::Hex;
using kit::MeshParts;
using kit::Node;
using kit::Paint;

namespace {

// Both slot numbers are indices into BaseMaterials, so that list needs an entry for each, in this
// order.
constexpr int kSkin = 0;  // sub-mesh (so material) of skin-coloured parts
constexpr int kCloth = 1;

// Arm rests. The hanging pose sets ArmL and ArmR to fixed angles; these rests
// (ArmL/ArmR, and ArmMesh inside them) are chosen so that those angles raise
// the arms overhead, while at rest the arms reach forward.
constexpr Vec3 kArmRestL{-59.376f, 173.099f, -163.574f}, kArmMeshL{41.656f, -2.801f, -7.353f};
constexpr Vec3 kArmRestR{6.153f, 179.804f, 179.22f}, kArmMeshR{72.536f, -179.809f, -179.86f};

const Color kDark = Hex(0x1C1C22);
const Color kMouth = Hex(0x3A0D12);
const Color kBone = Hex(0xEDE6D2);

// The white bases every zombie renderer starts with: the vertex colours carry
// the look until the street's skin tints slot 0.
const std::vector<std::shared_ptr<Material>>& BaseMaterials() {
    // Made on the first call; the same two materials then go to every Draw. They are separate
    // objects so that slot 0 can differ from slot 1.
    static const std::vector<std::shared_ptr<Material>> base{Material::Create(Color::White()),
                                                             Material::Create(Color::White())};
    return base;
}

// Shapes go in the clothes slot unless painted {colour, kSkin}.
MeshParts Parts() { return MeshParts(kCloth); }

void Draw(Object* o, const MeshParts& shape, bool shadow = false) {
    // An empty shape adds nothing to the node. The blob relies on this: its Torso has no parts, so
    // its Geom stays a bare pivot.
    if (!shape.empty()) shape.EmitOn(*o, BaseMaterials(), shadow);
}

// The parts every model has; the clips key them by path.
struct Model {
    const Look* look = nullptr;
    Object* root = nullptr;
    // Sits at hip height, so a lean turns the body about the hips and not about the feet.
    Object* geom = nullptr;
    Object* head = nullptr;
    // Stays at the root's origin with no track in the clips, so what hangs here keeps still while
    // Geom sways.
    Object* rig = nullptr;
    // The arm nodes sit inside ShoulderL and ShoulderR. The clips turn the shoulders, which leaves
    // the rest angles on the arms untouched.
    Object* armL = nullptr;
    Object* armR = nullptr;
    Object* body = nullptr;  // the blob's squashing body; null on the others
};

// ---- the body parts

MeshParts Torso(const Look& k) {
    // The origin is the hip line and y runs up to torsoH. Sizes are fractions of the frame, so a
    // new row in Looks() needs no new shapes.
    const Frame& f = k.frame;
    MeshParts s = Parts();
    switch (k.body) {
        case Body::Human:
            // The skin patches that follow are centred on the shirt's surface, so half of their
            // 0.04 thickness stands out. On "basic", 0.4 deep, the rib patch spans z 0.18 to 0.22,
            // which keeps its face clear of the shirt's at 0.2.
            s.Box({f.torsoW, f.torsoH, f.torsoD}, {0, f.torsoH * 0.5f, 0}, k.top);
            // Torn shirt: skin shows through at a rib and a shoulder.
            s.Box({f.torsoW * 0.3f, f.torsoH * 0.22f, 0.04f}, {f.torsoW * 0.18f, f.torsoH * 0.42f, f.torsoD * 0.5f},
                  {k.skin, kSkin});
            s.Box({0.04f, f.torsoH * 0.25f, f.torsoD * 0.5f}, {-f.torsoW * 0.5f, f.torsoH * 0.7f, 0}, {k.skin, kSkin});
            // Slightly wider and deeper than the shirt, so the waistband covers the shirt's lower
            // edge without sharing a plane with it.
            s.Box({f.torsoW * 1.02f, 0.12f, f.torsoD * 1.04f}, {0, 0.04f, 0}, k.bottom);
            // The neck spans torsoH - 0.03 to torsoH + 0.13. BuildZombie leaves 0.08 between torso
            // and head, so it fills that gap and sinks into both.
            s.Cylinder(f.head * 0.22f, 0.16f, {0, f.torsoH + 0.05f, 0}, {k.skin, kSkin}, {}, 10);
            break;
        case Body::Fat:
            s.Box({f.torsoW, f.torsoH, f.torsoD}, {0, f.torsoH * 0.5f, 0}, k.top);
            // The belly bulges past the vest: on "bomb" it reaches z 0.2 + 0.37 = 0.57, while the
            // chest ends at 0.36.
            s.Sphere(f.torsoW * 0.46f, {0, f.torsoH * 0.38f, f.torsoD * 0.28f}, {k.skin, kSkin}, {1, 0.9f, 0.8f});
            // The hi-vis stripes of a work vest.
            s.Box({f.torsoW * 1.02f, 0.07f, f.torsoD * 1.02f}, {0, f.torsoH * 0.78f, 0}, Hex(0xE8F04A));
            s.Box({f.torsoW * 1.04f, 0.14f, f.torsoD * 1.06f}, {0, 0.05f, 0}, k.bottom);
            s.Cylinder(f.head * 0.3f, 0.12f, {0, f.torsoH + 0.03f, 0}, {k.skin, kSkin}, {}, 10);
            break;
        case Body::Bean:
            s.Cylinder(f.torsoW * 0.5f, f.torsoH, {0, f.torsoH * 0.5f, 0}, k.top, {}, 10);
            // Flattened spheres at the top and bottom round off the cylinder into a capsule.
            s.Sphere(f.torsoW * 0.5f, {0, f.torsoH, 0}, k.top, {1, 0.8f, 1});
            s.Sphere(f.torsoW * 0.5f, {0, 0, 0}, k.top, {1, 0.5f, 1});
            // The backpack, on the -z side and sunk partly into the body so that no gap shows
            // behind the curve.
            s.Box({f.torsoW * 0.6f, f.torsoH * 0.6f, 0.22f}, {0, f.torsoH * 0.55f, -f.torsoW * 0.55f}, k.extra);
            break;
        case Body::Bat:
            s.Box({f.torsoW, f.torsoH, f.torsoD}, {0, f.torsoH * 0.5f, 0}, {k.skin, kSkin});
            s.Box({f.torsoW * 1.05f, f.torsoH * 0.45f, f.torsoD * 1.05f}, {0, f.torsoH * 0.2f, 0}, k.bottom);
            for (float x : {-0.1f, 0.1f})
                s.Box({0.08f, 0.05f, 0.04f}, {x, f.torsoH * 0.7f, f.torsoD * 0.5f}, {Hex(0x6E8A4A), kSkin});
            break;
        case Body::Blob:
            break;  // the blob's body is its own part
    }
    return s;
}

// The origin is the centre of the head. Bean and Blob return from the switch with faces of their
// own, so hair, ears and fangs set on such a row would not be drawn; the other bodies fall through
// to the box head.
MeshParts HeadShape(const Look& k) {
    const float h = k.frame.head;
    MeshParts s = Parts();
    const float eyeY = h * 0.1f, eyeZ = h * 0.5f;
    switch (k.body) {
        case Body::Bean:
            // The helmet's visor, with a green face behind the glass.
            s.Box({h * 1.3f, h * 0.7f, 0.1f}, {0, 0, 0.05f}, Hex(0x9FE6FF));
            // Each layer stands a little proud of the one behind it: visor to z 0.1, face to 0.13,
            // eyes and mouth to 0.16. Thickening one means shifting those in front.
            s.Box({h * 1.0f, h * 0.5f, 0.06f}, {0, -0.02f, 0.1f}, {k.skin, kSkin});
            for (float x : {-h * 0.22f, h * 0.22f}) s.Box({h * 0.16f, h * 0.12f, 0.04f}, {x, 0.04f, 0.14f}, k.eyes);
            s.Box({h * 0.4f, 0.04f, 0.04f}, {0, -0.12f, 0.14f}, kMouth);
            return s;
        case Body::Blob:
            // Two big eyes on stalks over the blob's mouth.
            for (float x : {-h * 0.3f, h * 0.3f}) {
                s.Sphere(h * 0.26f, {x, 0, 0}, Color::White());
                // The pupil's centre lies inside the white, but its front reaches h * 0.32 against
                // the white's h * 0.26, so a dark cap shows.
                s.Sphere(h * 0.12f, {x * 1.05f, 0.0f, h * 0.2f}, kDark);
            }
            return s;
        default:
            break;
    }
    s.Box({h, h, h * 0.95f}, {}, {k.skin, kSkin});
    s.Box({h * 0.8f, h * 0.22f, h * 0.5f}, {0, -h * 0.5f, h * 0.2f}, {k.skin, kSkin});  // the slack jaw
    for (float x : {-h * 0.22f, h * 0.22f}) s.Box({h * 0.2f, h * 0.14f, 0.05f}, {x, eyeY, eyeZ}, k.eyes);
    s.Box({h * 0.5f, h * 0.1f, 0.05f}, {0, -h * 0.3f, eyeZ}, kMouth);
    const Extras& x = k.extras;
    if (x.headwear == Headwear::MessyHair) {
        s.Box({h * 1.04f, h * 0.22f, h * 1.0f}, {0, h * 0.48f, -0.02f}, k.extra);  // messy hair
        s.Box({h * 0.3f, h * 0.18f, h * 0.3f}, {h * 0.2f, h * 0.62f, 0}, k.extra, {0, 0, 20});
    }
    if (x.ears != Ears::None) {
        const bool bat = x.ears == Ears::Bat;
        const float ear = bat ? h * 0.7f : h * 0.4f;
        const Paint paint = bat ? Paint{k.extra, kCloth} : Paint{k.skin, kSkin};
        // The opposite 25 degree turns tip both ears outward, away from the middle of the head.
        s.Cone(h * 0.16f, ear, {-h * 0.45f, h * 0.5f, 0}, paint, {0, 0, 25}, 6);
        s.Cone(h * 0.16f, ear, {h * 0.45f, h * 0.5f, 0}, paint, {0, 0, -25}, 6);
    }
    // Turned 180 degrees about x so that the points face down from the mouth.
    if (x.fangs)
        for (float fx : {-0.06f, 0.06f}) s.Cone(0.03f, 0.09f, {fx, -h * 0.45f, eyeZ}, kBone, {180, 0, 0}, 6);
    return s;
}

MeshParts ArmShape(const Look& k) {
    const Frame& f = k.frame;
    // The arm hangs down -y from the shoulder; the rest angles set in BuildZombie then swing it
    // forward. The pieces overlap slightly: the sleeve ends at 0.41 of the length and the forearm
    // starts at 0.39, so no gap opens at the elbow.
    MeshParts s = Parts();
    s.Box({f.armW * 1.1f, f.armLen * 0.42f, f.armW * 1.1f}, {0, -f.armLen * 0.2f, 0}, k.top);
    s.Box({f.armW * 0.85f, f.armLen * 0.5f, f.armW * 0.85f}, {0, -f.armLen * 0.64f, 0}, {k.skin, kSkin});
    s.Box({f.armW, f.armW * 0.8f, f.armW * 1.1f}, {0, -f.armLen * 0.94f, 0}, {k.skin, kSkin});
    return s;
}

// A bat wing spreading along -x (left) or +x (right) from the shoulder.
MeshParts WingShape(const Look& k, float side) {
    // The arm length serves as the span, so on "bat" each wing reaches 1.25 from its shoulder.
    // Multiplying x by side gives both wings from one outline.
    const float span = k.frame.armLen;
    std::vector<Vec2> outline{{0, 0.05f},
                              {side * span * 0.5f, 0.25f},
                              {side * span, 0.1f},
                              {side * span * 0.85f, -0.35f},
                              {side * span * 0.55f, -0.2f},
                              {side * span * 0.3f, -0.42f},
                              {0, -0.3f}};
    MeshParts s = Parts();
    s.Extrude(outline, 0.03f, {}, k.extra);
    s.Box({span, 0.06f, 0.06f}, {side * span * 0.5f, 0.16f, 0}, {k.skin, kSkin}, {0, 0, side * 10});
    return s;
}

MeshParts LegShape(const Look& k) {
    const Frame& f = k.frame;
    MeshParts s = Parts();
    if (k.body == Body::Blob) {
        s.Sphere(f.legW, {0, -f.hip * 0.7f, 0.05f}, {k.skin, kSkin}, {1, 0.6f, 1.3f});
        return s;
    }
    // Leg and foot share the hip height, 0.82 and 0.18 of it, so the sole ends exactly at -hip.
    // Geom stands at +hip, which puts the sole on the ground whatever the row's leg length.
    s.Box({f.legW, f.hip * 0.82f, f.legW}, {0, -f.hip * 0.41f, 0}, k.bottom);
    s.Box({f.legW * 1.1f, f.hip * 0.18f, f.legW * 1.6f}, {0, -f.hip * 0.91f, f.legW * 0.25f},
          {k.body == Body::Bat ? k.skin : kDark, k.body == Body::Bat ? kSkin : kCloth});
    return s;
}

// Hats, crowns, bombs: what makes a kind its own at a glance, each its own part.
void DrawExtras(const Model& m) {
    // Headwear hangs under the head and follows its turns; cape, bomb and spines hang under Geom
    // and follow the body. Both nodes must exist before this runs.
    const Look& k = *m.look;
    const Extras& x = k.extras;
    const Frame& f = k.frame;
    const float h = f.head;
    if (x.headwear == Headwear::HardHat) {
        MeshParts hat = Parts();
        hat.Sphere(h * 0.62f, {0, h * 0.45f, 0}, k.extra, {1, 0.55f, 1});
        hat.Box({h * 1.4f, 0.05f, h * 1.4f}, {0, h * 0.45f, 0.05f}, k.extra);
        Draw(Node("HardHat", m.head), hat);
    } else if (x.headwear == Headwear::Cap) {
        MeshParts cap = Parts();
        cap.Box({h * 1.06f, h * 0.3f, h * 1.02f}, {0, h * 0.55f, 0}, k.extra);
        cap.Box({h * 0.9f, 0.05f, h * 0.5f}, {0, h * 0.42f, h * 0.65f}, k.extra);
        Draw(Node("Cap", m.head), cap);
    } else if (x.headwear == Headwear::Crown) {
        MeshParts crown = Parts();
        crown.Cylinder(h * 0.42f, h * 0.25f, {0, h * 0.62f, 0}, k.extra, {}, 10);
        for (int i = 0; i < 5; ++i) {
            // Five points 72 degrees apart, the first at the front. Their circle of 0.36 h lies
            // inside the band's 0.42 h, so they stand on the rim.
            const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 5;
            crown.Cone(h * 0.1f, h * 0.3f, {std::sin(a) * h * 0.36f, h * 0.88f, std::cos(a) * h * 0.36f}, k.extra, {},
                       6);
        }
        crown.Box({0.08f, 0.08f, 0.04f}, {0, h * 0.62f, h * 0.43f}, Hex(0xE0245E));
        Draw(Node("Crown", m.head), crown);
    } else if (x.headwear == Headwear::TopHat) {
        MeshParts hat = Parts();
        hat.Cylinder(h * 0.42f, h * 0.9f, {0, h * 0.9f, 0}, k.extra, {}, 10);
        hat.Cylinder(h * 0.7f, 0.04f, {0, h * 0.47f, 0}, k.extra, {}, 10);
        hat.Cylinder(h * 0.43f, 0.08f, {0, h * 0.56f, 0}, Hex(0x8E2430), {}, 10);
        Draw(Node("TopHat", m.head), hat);
    }
    if (x.cape) {
        MeshParts cape = Parts();
        // The cape hangs from the shoulders to below the hips. On "king" it is 1.84 long around y
        // 0.08, so before the tilt its hem is about 0.84 under the hips, clear of the ground 1.05
        // below them.
        cape.Box({f.torsoW * 1.15f, f.torsoH + f.hip * 0.8f, 0.06f},
                 {0, f.torsoH * 0.45f - f.hip * 0.35f, -f.torsoD * 0.6f}, Hex(0xB3122E), {-6, 0, 0});
        cape.Box({f.torsoW * 1.2f, 0.14f, f.torsoD * 1.2f}, {0, f.torsoH * 0.95f, 0}, Hex(0xF5F0E6));
        Draw(Node("Cape", m.geom), cape);
    }
    if (x.bombVest) {
        MeshParts bomb = Parts();
        // The ball's centre lies 0.7 r behind the back, less than its radius, so it sinks 0.3 r
        // into the torso and looks strapped on.
        const float r = f.torsoW * 0.62f, back = -f.torsoD * 0.5f - r * 0.7f, y = f.torsoH * 0.75f;
        bomb.Sphere(r, {0, y, back}, kDark);
        bomb.Box({r * 0.5f, r * 0.3f, r * 0.5f}, {0, y + r * 0.95f, back}, Hex(0x55555E));
        bomb.Cylinder(0.05f, 0.35f, {0.1f, y + r + 0.25f, back}, kBone, {0, 0, -25}, 10);
        bomb.Sphere(0.11f, {0.2f, y + r + 0.43f, back}, Hex(0xFFE14D));
        bomb.Sphere(0.07f, {0.2f, y + r + 0.43f, back}, Color::White());
        for (float stick : {-0.2f, -0.07f, 0.07f, 0.2f})
            bomb.Cylinder(0.055f, f.torsoH * 0.5f, {stick, f.torsoH * 0.45f, f.torsoD * 0.52f}, Hex(0xE63A2E), {}, 10);
        bomb.Box({f.torsoW * 1.04f, 0.06f, f.torsoD * 1.2f}, {0, f.torsoH * 0.45f, 0.02f}, kDark);
        // BuildZombie looks this node up by the name "Bomb" to hand it to the grenade component,
        // so a rename has to be made in both places.
        Draw(Node("Bomb", m.geom), bomb);
    }
    if (x.spines) {
        MeshParts spine = Parts();
        for (int i = 0; i < 4; ++i)
            spine.Cone(0.06f, 0.16f, {0, f.torsoH * (0.3f + 0.2f * static_cast<float>(i)), -f.torsoD * 0.5f}, kBone,
                       {-70, 0, 0}, 6);
        Draw(Node("Spine", m.geom), spine);
    }
}

// ---- the clips

// One pose of the standard parts; angles in degrees.
struct Pose {
    // Zero means standing at normal height, because Clip adds the hip height to y. A y of -hip
    // brings the hips down to the ground.
    Vec3 body;  // geom's offset from hip height
    // Positive x leans forward, towards +z; negative x leans back.
    Vec3 lean;  // geom's turn
    Vec3 head;
    Vec3 armL, armR;  // shoulders
    Vec3 legL, legR;  // hips
    // Has an effect on the blob alone, since the other models have no Body node to scale.
    Vec3 squash = Vec3::One();
    bool upright = true;  // the legs stay under the body however it leans (false: they fall with it)
};
using Keys = std::vector<std::pair<float, Pose>>;

std::shared_ptr<const AnimationClip> Clip(const Model& m, const Keys& keys, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = loop;
    const float hip = m.look->frame.hip;
    // Every track first: Part may move the tracks added before it.
    for (const char* path : {"Geom", "Geom/Head", "Geom/ShoulderL", "Geom/ShoulderR", "Geom/HipL", "Geom/HipR"})
        clip->Part(path);
    // Has to be added last: the loop below reaches it as tracks[6], and models without a body
    // simply end at index 5.
    if (m.body) clip->Part("Geom/Body");
    // From here on tracks are addressed by number, in the order of the path list above: Geom,
    // head, shoulders, hips. Reordering that list without these indices would send angles to the
    // wrong parts.
    auto& tracks = clip->tracks;
    for (const auto& [t, p] : keys) {
        tracks[0].position.push_back({t, {p.body.x, hip + p.body.y, p.body.z}});
        tracks[0].euler.push_back({t, p.lean});
        tracks[1].euler.push_back({t, p.head});
        tracks[2].euler.push_back({t, p.armL});
        tracks[3].euler.push_back({t, p.armR});
        // The hips are children of Geom and would tilt with it. Taking the lean off again keeps
        // the legs vertical: a lean of 10 puts -10 on both hips before their own swing. The y turn
        // is left in, so the legs still twist with the body.
        const Vec3 stand = p.upright ? Vec3{-p.lean.x, 0, -p.lean.z} : Vec3{};
        tracks[4].euler.push_back({t, p.legL + stand});
        tracks[5].euler.push_back({t, p.legR + stand});
        if (m.body) tracks[6].scale.push_back({t, p.squash});
    }
    return clip;
}

// The kind's resting pose, the start of every other clip.
Pose Rest(const Gait& g) {
    Pose p;
    p.lean = {g.lean, 0, 0};
    // The head turns back by 0.6 of the lean to keep looking ahead. With a lean of 34 it gets
    // -20.4, leaving it 13.6 degrees down.
    p.head = {-g.lean * 0.6f, 0, 0};
    p.armL = p.armR = {g.armBase, 0, 0};
    return p;
}

// One cycle of the gait, in eight steps; speed scales the cycle's rate.
std::shared_ptr<const AnimationClip> GaitClip(const Model& m, float speed) {
    const Gait& g = m.look->gait;
    const float period = g.period / speed;
    Keys keys;
    // Nine keys for eight steps: the last one repeats the first at the full period, so the loop
    // closes without a jump.
    for (int i = 0; i <= 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        const float s = std::sin(a), c = std::cos(a);
        Pose p = Rest(g);
        // The legs swing in opposite phase, and each arm takes the opposite sign to the leg on its
        // own side, as in a walk.
        p.legL = {-g.legSwing * s, 0, 0};
        p.legR = {g.legSwing * s, 0, 0};
        p.armL = {g.armBase + g.armSwing * s, 0, g.flap * s};
        p.armR = {g.armBase - g.armSwing * s, 0, -g.flap * s};
        // Both terms run twice per cycle, once for each step. The bob is highest when the legs
        // pass each other (s = 0); the hop is highest half a step later (s = 1 or -1) and back at
        // zero when they pass.
        p.body = {0, g.bob * (0.5f + 0.5f * std::cos(2 * a)) + g.hop * std::fabs(s), 0};
        p.lean = {g.lean, g.roll * 0.5f * s, g.roll * s};
        // The head's roll runs 0.8 radians ahead of the body's, so the two do not move as one
        // stiff piece.
        p.head = {-g.lean * 0.6f, 0, g.headLoll * std::sin(a + 0.8f)};
        if (g.hop > 0) {
            // On the ground c * c is 1 and squash is 0.08: 1.08 wide and 0.92 high. At the top c
            // is 0 and the signs swap: 0.92 wide and 1.08 high.
            const float squash = 0.16f * c * c - 0.08f;  // flattened on landing, stretched at the top
            p.squash = {1 + squash, 1 - squash, 1 + squash};
        }
        keys.push_back({period * static_cast<float>(i) / 8, p});
    }
    return Clip(m, keys, true);
}

std::shared_ptr<AnimatorController> Controller(const Model& m) {
    const Gait& g = m.look->gait;
    const float hip = m.look->frame.hip;
    const Pose rest = Rest(g);
    auto set = std::make_shared<AnimatorController>();
    auto gait = GaitClip(m, 1);
    set->AddState("Idle", gait);  // the advance: the default state
    set->AddState("Walk", gait);
    // Needs a clip of its own, because the key times depend on the speed: a period of 1.25 becomes
    // about 0.74 s.
    set->AddState("Run", GaitClip(m, 1.7f));

    // Standing still, swaying, arms hanging.
    Pose standA = rest, standB = rest;
    // Halving the base and adding 40 draws the kinds towards a similar angle: a base of -4 gives
    // 38, and one of 75 gives 77.5.
    standA.armL = standA.armR = standB.armL = standB.armR = {g.armBase * 0.5f + 40, 0, 0};
    standA.lean.z = 3;
    standB.lean.z = -3;
    standB.head = {rest.head.x + 8, 0, 6};
    set->AddState("Standing", Clip(m, {{0, standA}, {1.2f, standB}, {2.4f, standA}}, true));

    // Clawing up out of the ground.
    Pose under = rest, half = rest;
    // Clip adds the hip height back, so the hips start 1.4 below the ground whatever the leg
    // length. On "basic" the head's top is 1.34 above the hips, which just hides it.
    under.body.y = -hip - 1.4f;
    under.armL = under.armR = {-150, 0, 0};
    half.body.y = -hip * 0.6f;
    half.armL = {-120, 0, 20};
    half.armR = {-100, 0, -20};
    // Ends in the resting pose, close to where the gait begins, so the change to Idle shows no
    // jolt. The two hit reactions end the same way.
    set->AddState("Spawn", Clip(m, {{0, under}, {0.5f, half}, {0.9f, rest}}, false), 1, "Idle");

    // Knocked back by a body hit, then on again.
    Pose hit = rest;
    // Relative to the kind's own lean, so the jolt is equally strong for all: 10 becomes -12,
    // while a deep stoop of 34 only straightens to 12.
    hit.lean = {g.lean - 22, 0, 6};
    hit.body.z = -0.12f;
    hit.armL = hit.armR = {g.armBase + 30, 0, 0};
    set->AddState("WasHit2", Clip(m, {{0, rest}, {0.08f, hit}, {0.3f, rest}}, false), 1, "Idle");

    // The head snaps back.
    Pose snap = rest;
    snap.head = {-45, 0, 12};
    snap.lean = {g.lean - 10, 0, 0};
    set->AddState("WasHitHead", Clip(m, {{0, rest}, {0.07f, snap}, {0.35f, rest}}, false), 1, "Idle");

    // Hunched over the caught runner, tearing.
    Pose eatA = rest, eatB = rest;
    // The two poses swap the arm angles 30 and 70, so the hands tear in turn; ending on eatA
    // closes the loop.
    eatA.lean = eatB.lean = {40, 0, 0};
    eatA.armL = {30, 0, 0};
    eatA.armR = {70, 0, 0};
    eatB.armL = {70, 0, 0};
    eatB.armR = {30, 0, 0};
    eatA.head = {10, 0, -8};
    eatB.head = {35, 0, 8};
    set->AddState("Eat", Clip(m, {{0, eatA}, {0.25f, eatB}, {0.5f, eatA}}, true));

    // Three deaths: backwards, face down, and crumpling to the side.
    Pose back = rest;
    // Without this Clip would cancel the lean on the hips, and the legs would stay vertical under
    // a lying body.
    back.upright = false;
    back.lean = {-88, 0, 0};
    // The hip height cancels out in Clip, so the hips end 0.25 above the ground for each kind. The
    // z shift of half a hip height moves the body the way it falls; the face-down pose uses the
    // opposite sign.
    back.body = {0, -hip + 0.25f, -hip * 0.5f};
    back.armL = {-100, 0, 40};
    back.armR = {-100, 0, -40};
    back.legL = {-20, 0, 0};
    back.legR = {-5, 0, 0};
    back.head = {-20, 0, 15};
    Pose front = rest;
    front.upright = false;
    front.lean = {86, 0, 0};
    front.body = {0, -hip + 0.25f, hip * 0.5f};
    front.armL = {-30, 0, 30};
    front.armR = {-10, 0, -30};
    front.legL = {15, 0, 0};
    front.head = {10, 0, -20};
    Pose side = rest;
    side.upright = false;
    side.lean = {10, 30, 80};
    side.body = {0.3f, -hip + 0.2f, 0};
    side.armL = {60, 0, 60};
    side.armR = {-20, 0, -30};
    side.legL = {-60, 0, 0};
    side.legR = {-20, 0, 0};
    side.head = {30, 0, 30};
    // A short recoil before the drop: 15 degrees back and 0.1 up. It keeps upright true, so the
    // feet stay under the body until the fall proper.
    Pose fall = rest;
    fall.lean = {g.lean - 15, 0, 0};
    fall.body.y = 0.1f;
    // The deaths neither loop nor name a following state, unlike the spawn and the hit reactions,
    // which lead back to Idle.
    set->AddState("Death", Clip(m, {{0, rest}, {0.15f, fall}, {0.6f, back}}, false));
    set->AddState("Death1", Clip(m, {{0, rest}, {0.15f, fall}, {0.6f, front}}, false));
    set->AddState("Death2", Clip(m, {{0, rest}, {0.25f, fall}, {0.7f, side}}, false));
    set->AddState("Dead", Clip(m, {{0, rest}, {0.4f, side}}, false));
    return set;
}

// ---- assembly

// Boxes the shots hit: the head and the body, where the gait's rest pose puts them.
void HitBoxes(const Model& m) {
    const Frame& f = m.look->frame;
    const Gait& g = m.look->gait;
    // Geom is built without a lean, which comes from the clips, so its leaning transform is worked
    // out here. On "basic" a lean of 10 degrees moves the head's centre from (0, 1.96, 0.02) to
    // about (0, 1.94, 0.21). Without this the head box would sit behind the visible head.
    const Mat4 geomAt = Mat4::TRS({0, f.hip, 0}, {g.lean, 0, 0}, Vec3::One());
    const Vec3 headAt = geomAt.MultiplyPoint3x4(m.head->transform().localPosition());
    const float h = m.look->body == Body::Blob ? f.head * 1.3f : f.head;

    // Under Rig, so the boxes hold the resting position and do not follow the sway of the gait.
    Object* headBox = Node("HeadBox", m.rig, headAt);
    headBox->AddComponent<game::BoxHitter>()->isHead = true;
    auto* hc = headBox->AddComponent<BoxCollider>();
    // A trigger detects overlaps without pushing; the solid shape is the collider that BuildZombie
    // puts on the root.
    hc->isTrigger = true;
    hc->size = Vec3::One() * (h * 1.3f);

    // The body box runs from the ground to the underside of the head: 1.94 - 0.23 = 1.71 on
    // "basic". The blob's eyes sit in front of its body, not above it, so its torso height is used
    // instead.
    const float top = m.look->body == Body::Blob ? f.torsoH : headAt.y - h * 0.5f;
    // Adding one wing length counts about half of each wing as body: on "bat" 0.44 + 1.25 = 1.69.
    const float width = m.look->body == Body::Bat ? f.torsoW + f.armLen : f.torsoW;
    // The z is half the leaning torso's offset, a middle way between the feet at 0 and the chest
    // further forward.
    Object* bodyBox =
        Node("BodyBox", m.rig, {0, top * 0.5f, geomAt.MultiplyPoint3x4({0, f.torsoH * 0.5f, 0}).z * 0.5f});
    bodyBox->AddComponent<game::BoxHitter>();
    auto* bc = bodyBox->AddComponent<BoxCollider>();
    bc->isTrigger = true;
    // The minimum depth of 0.35 keeps thin kinds from getting a sliver of a box.
    bc->size = {width * 1.15f, top, std::max(f.torsoD, 0.35f) * 1.6f};
}

MeshParts BlobBody(const Look& k) {
    const Frame& f = k.frame;
    const float r = f.torsoW * 0.5f;
    MeshParts s = Parts();
    // The big sphere's underside lies just below the node's origin, so scaling the node squashes
    // the blob against its base and not about its middle.
    s.Sphere(r, {0, r * 0.85f, 0}, {k.skin, kSkin}, {1, 0.9f, 1});
    s.Sphere(r * 0.55f, {-r * 0.5f, r * 0.3f, r * 0.1f}, {k.skin, kSkin});
    s.Sphere(r * 0.5f, {r * 0.55f, r * 0.35f, -r * 0.2f}, {k.skin, kSkin});
    for (const Vec3& at : {Vec3{r * 0.45f, r * 1.3f, r * 0.5f}, Vec3{-r * 0.6f, r * 0.9f, r * 0.62f},
                           Vec3{r * 0.2f, r * 0.5f, -r * 0.85f}, Vec3{-r * 0.3f, r * 1.45f, -r * 0.4f}})
        s.Sphere(r * 0.16f, at, k.extra);
    s.Box({r * 0.9f, r * 0.28f, 0.1f}, {0, r * 0.55f, r * 0.92f}, kMouth);
    for (float x : {-r * 0.28f, 0.0f, r * 0.28f})
        s.Cone(0.05f, 0.12f, {x, r * 0.62f, r * 0.96f}, kBone, {180, 0, 0}, 6);
    return s;
}

MeshParts EliteShape() {
    MeshParts s = Parts();
    const Color gold = Hex(0xFFC93C);
    // Two six-sided cones, the second turned upside down, form a gem.
    s.Cone(0.16f, 0.2f, {0, 0.1f, 0}, gold, {}, 6);
    s.Cone(0.16f, 0.2f, {0, -0.1f, 0}, gold, {180, 0, 0}, 6);
    return s;
}

ParticleSystem* Glass(Object* parent) {
    auto* p = Node("Glass", parent, {0, 1.2f, 0})->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.1f;
    // 300 a second for 0.1 s makes about 30 shards. Nothing plays them on creation; the zombie
    // receives the system as glassExplode.
    p->rateOverTime = 300;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.6f;
    p->startSpeed = {3, 6};
    p->startSize = {0.08f, 0.2f};
    p->startLifetime = {0.5f, 0.9f};
    p->gravityModifier = 1.2f;
    p->startColor = Hex(0xCFF3FF, 0.95f);
    p->endColor = Hex(0x9FD8F0, 0);
    return p;
}

}  // namespace

Object* BuildZombie(Object& parent, const Look& look) {
    const Frame& f = look.frame;
    Model m;
    m.look = &look;
    m.root = Object::Create(std::string("Zombie_") + look.kind, &parent);
    m.geom = Node("Geom", m.root, {0, f.hip, 0});
    m.rig = Node("Rig", m.root);
    Draw(m.geom, Torso(look), true);
    if (look.body == Body::Blob) {
        // A node of its own lets the clips squash the body without distorting the head, arms and
        // legs, which hang directly or indirectly from Geom.
        m.body = Node("Body", m.geom);
        Draw(m.body, BlobBody(look), true);
    }

    // These defaults suit the human and fat bodies; the branches below replace them where needed.
    // The shoulder lies half an arm's width outside the torso, so the arm rests against its side:
    // 0.35 + 0.1 = 0.45 on "basic".
    Vec3 headAt{0, f.torsoH + 0.08f + f.head * 0.5f, 0.02f};
    Vec3 shoulderAt{f.torsoW * 0.5f + f.armW * 0.5f, f.torsoH - f.armW * 0.5f, 0};
    if (look.body == Body::Bean) {
        // The bean's head is a visor set into the front of its body: z is 0.47 of the width, just
        // inside the body's radius of 0.5.
        headAt = {0, f.torsoH * 0.78f, f.torsoW * 0.47f};
        shoulderAt = {f.torsoW * 0.5f + f.armW * 0.4f, f.torsoH * 0.5f, 0};
    } else if (look.body == Body::Blob) {
        headAt = {0, f.torsoW * 0.95f, f.torsoW * 0.3f};
        shoulderAt = {f.torsoW * 0.5f, f.torsoW * 0.45f, 0};
    } else if (look.body == Body::Bat) {
        shoulderAt = {f.torsoW * 0.45f, f.torsoH * 0.85f, -f.torsoD * 0.3f};
    }
    m.head = Node("Head", m.geom, headAt);
    Draw(m.head, HeadShape(look));

    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        Object* shoulder =
            Node(left ? "ShoulderL" : "ShoulderR", m.geom, {side * shoulderAt.x, shoulderAt.y, shoulderAt.z});
        Object* arm;
        // The wings are modelled already spread, so they take no rest angles; the other arms are
        // modelled hanging and need them.
        if (look.body == Body::Bat) {
            arm = Node(left ? "ArmL" : "ArmR", shoulder);
            Draw(Node("ArmMesh", arm), WingShape(look, side));
        } else {
            arm = Node(left ? "ArmL" : "ArmR", shoulder, {}, left ? kArmRestL : kArmRestR);
            Draw(Node("ArmMesh", arm, {}, left ? kArmMeshL : kArmMeshR), ArmShape(look));
        }
        (left ? m.armL : m.armR) = arm;
        // At least 0.6 of a leg's width from the middle, which leaves a gap of 0.2 between the
        // legs even on a narrow torso. Wide bodies use 0.22 of their width: 0.42 on "blob".
        Object* hip = Node(left ? "HipL" : "HipR", m.geom, {side * std::max(f.legW * 0.6f, f.torsoW * 0.22f), 0, 0});
        Draw(Node(left ? "LegL" : "LegR", hip), LegShape(look));
    }
    // Both calls read the nodes placed above, and the "Bomb" lookup further down needs the extras
    // to be in place.
    DrawExtras(m);
    HitBoxes(m);

    Object* elite = Node("EliteIcon", m.rig, {0, f.hip + m.head->transform().localPosition().y + f.head + 0.45f, 0});
    EliteShape().EmitOn(*elite);
    elite->SetActive(false);

    auto* zombie = m.root->AddComponent<game::Zombie>();
    zombie->geom = m.geom;
    zombie->rig = m.rig;
    zombie->armLeft = m.armL;
    zombie->armRight = m.armR;
    zombie->eliteIcon = elite;
    if (look.extras.glassBurst) zombie->glassExplode = Glass(m.root);
    auto* animator = m.root->AddComponent<Animator>();
    // Called once the tree is complete: the clips get a Body track only if m.body is set.
    animator->SetController(Controller(m));

    m.root->SetLayer(PhysicsWorld::kIgnoreRaycastLayer);
    auto* body = m.root->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    // Measured upright, without the lean: 0.85 + 1.11 + 0.23 = 2.19 on "basic". The centre at half
    // of this puts the box's bottom on the ground.
    const float height = f.hip + headAt.y + f.head * 0.5f;
    auto* collider = m.root->AddComponent<BoxCollider>();
    collider->centre = {0, height * 0.5f, 0};
    collider->size = {std::max(f.torsoW, 0.4f) * 0.8f, height, std::max(f.torsoD, 0.3f)};
    m.root->AddComponent<game::ChunkSticker>()->SetEnabled(false);

    // True for the kind "exploder". The kind named "bomb" is the fat worker in the hard hat and
    // has no vest, so it gets no grenade.
    if (look.extras.bombVest) {
        // Its blast goes off on the road where it falls: burst, scorch mark and
        // debris hang off the root, which stays when the body is hidden.
        auto* bomb = m.root->AddComponent<game::GrenadeExploder>();
        // The link goes both ways: the grenade knows its zombie, and myGrenade below lets the
        // zombie reach the grenade.
        bomb->zomb = zombie;
        bomb->bomb = m.geom->Find("Bomb");
        bomb->particles = combat::BuildGrenadeBurst(*m.root, 1);
        bomb->groundMarker = combat::BuildScorchMark(*m.root, 2.5f);
        bomb->pieces = combat::BuildGrenadePieces(*m.root);
        zombie->myGrenade = bomb;
    }
    return m.root;
}

// The vector is static and handed out as const, so references to its rows stay valid for the whole
// run; the template builders keep such references. Most values are positional, so a new field in
// the middle of Frame or Gait shifts the numbers after it in each row. The kind completes the
// template name "Zombie_" and has to be unique.
const std::vector<Look>& Looks() {
    // clang-format off
    static const std::vector<Look> looks = {
        // kind, body, frame {hip, legW, torso w h d, head, arm len w}, gait {period, legs, armBase, armSwing, lean, roll, bob, loll, flap, hop},
        // skin, top, bottom, eyes, extra,
        // extras (see Extras: what it wears and carries)
        {"basic", Body::Human, {0.85f, 0.26f, 0.7f, 0.8f, 0.4f, 0.46f, 0.8f, 0.2f},
         {1.25f, 24, -4, 8, 10, 7, 0.05f, 14, 0, 0},
         Hex(0x7CC45A), Hex(0x7A4FA3), Hex(0x35507A), Hex(0xFFE14D), Hex(0x3B2A1E),
         {.headwear = Headwear::MessyHair}},
        {"among", Body::Bean, {0.42f, 0.3f, 0.85f, 0.95f, 0.8f, 0.5f, 0.45f, 0.22f},
         {0.6f, 30, 75, 22, 0, 12, 0.06f, 0, 0, 0},
         Hex(0x8EDB66), Hex(0xE8502E), Hex(0xB83A22), Hex(0xFFF35C), Hex(0xA8321C),
         {}},
        {"stick", Body::Human, {1.3f, 0.16f, 0.44f, 0.95f, 0.26f, 0.36f, 1.15f, 0.13f},
         {1.5f, 30, 78, 26, 0, 4, 0.09f, 8, 0, 0},
         Hex(0xB8D26A), Hex(0x9C9A8C), Hex(0x6B4F3A), Hex(0xFF6B3D), Hex(0x2A2A30),
         {.headwear = Headwear::TopHat}},
        {"ghoul", Body::Human, {0.8f, 0.22f, 0.56f, 0.7f, 0.34f, 0.42f, 0.85f, 0.17f},
         {0.5f, 46, 115, 34, 34, 5, 0.12f, 6, 0, 0},
         Hex(0x93C9B4), Hex(0x2E2E3A), Hex(0x44445A), Hex(0xFF2E2E), Hex(0xEDE6D2),
         {.ears = Ears::Pointed, .spines = true, .glassBurst = true}},
        {"bomb", Body::Fat, {0.7f, 0.34f, 1.0f, 0.9f, 0.72f, 0.48f, 0.72f, 0.26f},
         {1.05f, 18, -8, 10, 4, 11, 0.04f, 8, 0, 0},
         Hex(0x6BAE4E), Hex(0xFF8A1C), Hex(0x2F4F6F), Hex(0xFFE14D), Hex(0xFFC400),
         {.headwear = Headwear::HardHat}},
        {"bat", Body::Bat, {0.45f, 0.16f, 0.44f, 0.55f, 0.3f, 0.4f, 1.25f, 0.1f},
         {0.36f, 10, 0, 0, 22, 3, 0.16f, 4, 48, 0},
         Hex(0x9CB56A), Hex(0x5B3A6E), Hex(0x4A3A52), Hex(0xFF8C1A), Hex(0x6B3F86),
         {.ears = Ears::Bat, .fangs = true}},
        {"blob", Body::Blob, {0.15f, 0.22f, 1.9f, 1.7f, 1.5f, 0.5f, 0.45f, 0.28f},
         {0.75f, 10, 20, 36, 0, 6, 0, 0, 0, 0.45f},
         Hex(0x62D84A), Hex(0x62D84A), Hex(0x62D84A), Hex(0xFFFFFF), Hex(0xA6F28A),
         {}},
        {"mini", Body::Human, {0.42f, 0.18f, 0.44f, 0.44f, 0.28f, 0.44f, 0.42f, 0.14f},
         {0.42f, 36, -10, 16, 10, 5, 0.06f, 10, 0, 0},
         Hex(0x88D264), Hex(0xF4D03F), Hex(0x3C78D8), Hex(0xFFFFFF), Hex(0xE53935),
         {.headwear = Headwear::Cap}},
        {"king", Body::Human, {1.05f, 0.32f, 0.9f, 1.0f, 0.52f, 0.56f, 0.95f, 0.25f},
         {1.35f, 20, 60, 14, -4, 4, 0.04f, 4, 0, 0},
         Hex(0x5E9E48), Hex(0x5E2A84), Hex(0x2C1A4D), Hex(0xFFE14D), Hex(0xFFD23F),
         {.headwear = Headwear::Crown, .cape = true}},
        {"exploder", Body::Human, {0.8f, 0.25f, 0.68f, 0.78f, 0.42f, 0.44f, 0.78f, 0.2f},
         {0.6f, 40, -16, 20, 20, 6, 0.1f, 10, 0, 0},
         Hex(0x7CC45A), Hex(0xD62828), Hex(0x333338), Hex(0xFFFFFF), Hex(0x1C1C22),
         {.bombVest = true}},
    };
    // clang-format on
    return looks;
}

}  // namespace ravel::content::level::zombies
