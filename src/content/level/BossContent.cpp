#include "content/level/BossContent.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Billboard.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Boss.h"
#include "game/combat/BossMeter.h"
#include "game/combat/TossUI.h"
#include "game/combat/TossedZombie.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/level/BoxHitter.h"
#include "game/level/ChunkSticker.h"
#include "game/loot/Treasure.h"

namespace ravel::content::level::boss {

using kit::Hex;
using kit::MeshParts;
using kit::Node;

namespace {

const Color kDark = Hex(0x1C1C22);
const Color kMouth = Hex(0x3A0D12);
const Color kBone = Hex(0xEDE6D2);
const Color kBlood = Hex(0x9E1B24);

// ---- the giants

// A boss's build, in its own units (it stands on y = 0, faces +z, and the
// street shows it six times larger).
struct Look {
    const char* name;
    float hip, legW;               // leg length and thickness
    float torsoW, torsoH, torsoD;  // the trunk
    float belly;                   // the gut's radius; 0 none
    float head;                    // the head's size
    float armLen, armW;            // long, thick arms
    float lean;                    // forward hunch, degrees
    Color skin, top, bottom, eyes, extra;
    enum class Top { Mohawk, Stitches, Horns, Visor } crown;
};

// Three full giants told apart at a glance, and the simple one of the early roads.
const std::vector<Look>& Looks() {
    // clang-format off
    static const std::vector<Look> looks = {
        // The brute: a wide, fat green hulk in a torn teal vest, a red mohawk.
        {"Brute", 0.62f, 0.34f, 1.25f, 0.95f, 0.78f, 0.5f, 0.5f, 0.95f, 0.34f, 12,
         Hex(0x6FB04A), Hex(0x2F6F73), Hex(0x5A3D2B), Hex(0xFFE14D), Hex(0xE0263D), Look::Top::Mohawk},
        // The butcher: tall and gaunt, lilac skin, a bloody apron, a stitched bald head.
        {"Butcher", 1.0f, 0.22f, 0.78f, 1.05f, 0.46f, 0, 0.44f, 1.25f, 0.2f, 22,
         Hex(0xA393BF), Hex(0xE9E4D8), Hex(0x3C3A48), Hex(0xFF5A36), Hex(0x2A2430), Look::Top::Stitches},
        // The horned one: a broad pale-blue biker with bone horns and steel shoulder spikes.
        {"Horned", 0.8f, 0.3f, 1.05f, 0.9f, 0.6f, 0.2f, 0.52f, 1.05f, 0.28f, 8,
         Hex(0x86C2CF), Hex(0x24262D), Hex(0x34588C), Hex(0xFF2E2E), Hex(0xB8BCC2), Look::Top::Horns},
    };
    // clang-format on
    return looks;
}

// The early roads' boss: a giant of the street's "among" kind, a bean in a suit with a visor.
const Look& AmongLook() {
    static const Look look{
        "Among",       0.45f,         0.36f,           1.0f, 1.1f,          0.9f,          0,
        0.62f,         0.5f,          0.26f,           0,    Hex(0x8EDB66), Hex(0xE8502E), Hex(0xB83A22),
        Hex(0xFFF35C), Hex(0xA8321C), Look::Top::Visor};
    return look;
}

// A giant's renderers carry two materials: 0 its skin's colour (the debris
// takes it when it blows up), 1 white under the parts' own vertex colours.
constexpr int kSkin = 0, kCloth = 1;
const kit::Paint kSkinPaint{Color::White(), kSkin};

using Materials = std::vector<std::shared_ptr<Material>>;

void Draw(Object* o, const MeshParts& shape, const Materials& materials, bool shadow = false) {
    if (!shape.empty()) shape.EmitOn(*o, materials, shadow);
}

MeshParts Torso(const Look& k) {
    MeshParts s(kCloth);
    const float w = k.torsoW, h = k.torsoH, d = k.torsoD;
    if (k.crown == Look::Top::Visor) {
        s.Cylinder(w * 0.5f, h, {0, h * 0.5f, 0}, k.top, {}, 14);
        s.Sphere(w * 0.5f, {0, h, 0}, k.top, {1, 0.8f, 1});
        s.Sphere(w * 0.5f, {0, 0, 0}, k.top, {1, 0.5f, 1});
        s.Box({w * 0.6f, h * 0.6f, 0.3f}, {0, h * 0.55f, -w * 0.55f}, k.extra);  // the pack
        return s;
    }
    s.Box({w, h, d}, {0, h * 0.5f, 0}, k.top);
    if (k.belly > 0) s.Sphere(k.belly, {0, h * 0.38f, d * 0.32f}, kSkinPaint, {1.05f, 0.9f, 0.75f});
    // The shoulders' heavy yoke, and the neck.
    s.Box({w * 1.08f, h * 0.22f, d * 1.06f}, {0, h * 0.9f, 0}, kSkinPaint);
    s.Cylinder(k.head * 0.3f, 0.14f, {0, h + 0.05f, 0}, kSkinPaint, {}, 10);
    s.Box({w * 1.04f, 0.14f, d * 1.05f}, {0, 0.05f, 0}, k.bottom);  // the belt
    switch (k.crown) {
        case Look::Top::Stitches:
            // The apron, splashed.
            s.Box({w * 0.8f, h * 0.8f, 0.04f}, {0, h * 0.42f, d * 0.52f}, Hex(0xF4F0E6));
            for (const Vec3& at : {Vec3{-0.15f, h * 0.5f, d * 0.55f}, Vec3{0.2f, h * 0.25f, d * 0.55f},
                                   Vec3{0.05f, h * 0.7f, d * 0.55f}})
                s.Sphere(0.09f, at, kBlood, {1, 1, 0.3f});
            break;
        case Look::Top::Horns:
            for (float x : {-1.0f, 1.0f})
                for (float z : {-0.12f, 0.12f})
                    s.Cone(0.07f, 0.28f, {x * w * 0.48f, h + 0.05f, z}, k.extra, {0, 0, -x * 30}, 6);
            s.Box({0.08f, h * 0.9f, 0.03f}, {w * 0.2f, h * 0.48f, d * 0.51f}, Hex(0xB8BCC2));  // the zip
            break;
        case Look::Top::Mohawk:
            // Torn: skin through the vest, and a scar.
            s.Box({w * 0.35f, h * 0.3f, 0.04f}, {-w * 0.22f, h * 0.62f, d * 0.51f}, kSkinPaint);
            s.Box({0.05f, h * 0.35f, 0.03f}, {-w * 0.22f, h * 0.62f, d * 0.54f}, kBlood, {0, 0, 30});
            break;
        case Look::Top::Visor:
            break;
    }
    return s;
}

MeshParts HeadShape(const Look& k) {
    const float h = k.head;
    MeshParts s(kCloth);
    if (k.crown == Look::Top::Visor) {
        s.Sphere(h * 0.6f, {}, k.top, {1, 0.9f, 1});
        s.Box({h * 1.1f, h * 0.62f, 0.12f}, {0, 0.02f, h * 0.5f}, Hex(0x9FE6FF));
        return s;
    }
    s.Box({h, h, h * 0.95f}, {}, kSkinPaint);
    s.Box({h * 0.86f, h * 0.26f, h * 0.6f}, {0, -h * 0.52f, h * 0.18f}, kSkinPaint);  // the heavy jaw
    s.Box({h * 0.56f, h * 0.12f, 0.04f}, {0, -h * 0.3f, h * 0.49f}, kMouth);
    for (float x : {-0.18f, -0.06f, 0.06f, 0.18f})
        s.Box({h * 0.07f, h * 0.08f, 0.03f}, {x * h * 1.4f, -h * 0.26f, h * 0.51f}, kBone);
    switch (k.crown) {
        case Look::Top::Mohawk:
            for (int i = 0; i < 5; ++i)
                s.Box({h * 0.16f, h * 0.34f, h * 0.2f}, {0, h * 0.62f, h * (0.36f - 0.18f * static_cast<float>(i))},
                      k.extra, {static_cast<float>(i) * 6 - 12, 0, 0});
            break;
        case Look::Top::Stitches:
            s.Box({0.03f, 0.03f, h * 0.9f}, {h * 0.1f, h * 0.51f, 0}, kDark);
            for (int i = 0; i < 5; ++i)
                s.Box({h * 0.2f, 0.03f, 0.03f}, {h * 0.1f, h * 0.51f, h * (0.36f - 0.18f * static_cast<float>(i))},
                      kDark);
            s.Box({h * 0.3f, h * 0.2f, h * 0.2f}, {-h * 0.52f, 0, 0}, kSkinPaint);  // a cauliflower ear
            break;
        case Look::Top::Horns:
            for (float x : {-1.0f, 1.0f}) {
                s.Cone(h * 0.14f, h * 0.7f, {x * h * 0.5f, h * 0.52f, 0}, kBone, {0, 0, -x * 35}, 8);
                s.Cone(h * 0.08f, h * 0.35f, {x * h * 0.78f, h * 0.9f, 0}, kBone, {0, 0, -x * 10}, 6);
            }
            break;
        case Look::Top::Visor:
            break;
    }
    return s;
}

MeshParts ArmShape(const Look& k) {
    MeshParts s(kCloth);
    const float l = k.armLen, w = k.armW;
    s.Box({w * 1.15f, l * 0.42f, w * 1.15f}, {0, -l * 0.2f, 0},
          k.crown == Look::Top::Stitches ? kSkinPaint : kit::Paint(k.top));
    s.Box({w, l * 0.5f, w}, {0, -l * 0.64f, 0}, kSkinPaint);
    s.Box({w * 1.3f, w * 1.1f, w * 1.35f}, {0, -l * 0.95f, 0.02f}, kSkinPaint);                     // the fist
    if (k.crown == Look::Top::Horns) s.Cone(w * 0.4f, w * 1.2f, {0, w * 0.2f, 0}, k.extra, {}, 6);  // a shoulder spike
    return s;
}

MeshParts LegShape(const Look& k) {
    MeshParts s(kCloth);
    s.Box({k.legW, k.hip * 0.85f, k.legW}, {0, -k.hip * 0.42f, 0}, k.bottom);
    s.Box({k.legW * 1.15f, k.hip * 0.18f, k.legW * 1.5f}, {0, -k.hip * 0.9f, k.legW * 0.2f}, kDark);
    return s;
}

// ---- clips

struct Pose {
    Vec3 body;  // Geom's offset from hip height
    Vec3 lean, head, armL, armR, legL, legR;
};

constexpr const char* kParts[] = {"Geom", "Geom/Head", "Geom/ShoulderL", "Geom/ShoulderR", "Geom/HipL", "Geom/HipR"};

std::shared_ptr<const AnimationClip> Clip(float hip, const std::vector<std::pair<float, Pose>>& keys, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = loop;
    for (const char* path : kParts) clip->Part(path);
    auto& t = clip->tracks;
    for (const auto& [time, p] : keys) {
        t[0].position.push_back({time, {p.body.x, hip + p.body.y, p.body.z}});
        t[0].euler.push_back({time, p.lean});
        t[1].euler.push_back({time, p.head});
        t[2].euler.push_back({time, p.armL});
        t[3].euler.push_back({time, p.armR});
        t[4].euler.push_back({time, p.legL});
        t[5].euler.push_back({time, p.legR});
    }
    return clip;
}

// Arms hang at 0; -90 reaches forward, -180 straight up.
std::shared_ptr<AnimatorController> Controller(const Look& k) {
    Pose rest;
    rest.lean = {k.lean, 0, 0};
    rest.head = {-k.lean * 0.6f, 0, 0};
    rest.armL = rest.armR = {-70, 0, 0};
    auto set = std::make_shared<AnimatorController>();

    // The stomp: slow, heavy, rolling.
    std::vector<std::pair<float, Pose>> walk;
    for (int i = 0; i <= 4; ++i) {
        const float s = (i % 2 == 0 ? 0.0f : (i == 1 ? 1.0f : -1.0f));
        Pose p = rest;
        p.legL = {-26 * s, 0, 0};
        p.legR = {26 * s, 0, 0};
        p.armL = {-70 + 14 * s, 0, 0};
        p.armR = {-70 - 14 * s, 0, 0};
        p.lean = {k.lean, 0, 6 * s};
        p.body.y = i % 2 == 0 ? -0.04f : 0.03f;
        p.head = {-k.lean * 0.6f, 0, -5 * s};
        walk.push_back({0.45f * static_cast<float>(i), p});
    }
    set->AddState("Walk", Clip(k.hip, walk, true));

    // The throw: the right arm up over the head with the zombie, a lean back,
    // then the swing forward at 0.6 s, when the zombie leaves the hand.
    Pose wind = rest, hold = rest, swing = rest;
    wind.armR = hold.armR = {-185, 0, 8};
    wind.lean = hold.lean = {-8, 0, -4};
    wind.head = hold.head = {-15, 0, 0};
    wind.armL = hold.armL = {-40, 0, -20};
    swing.armR = {-30, 0, 0};
    swing.lean = {k.lean + 18, 0, 6};
    swing.armL = {-110, 0, 0};
    set->AddState("Throw", Clip(k.hip, {{0, rest}, {0.25f, wind}, {0.55f, hold}, {0.72f, swing}, {1.3f, rest}}, false),
                  1, "Walk");

    // Eating the vehicle: hunched, both fists pounding.
    Pose eatA = rest, eatB = rest;
    eatA.lean = eatB.lean = {42, 0, 0};
    eatA.armL = {-150, 0, 0};
    eatA.armR = {-60, 0, 0};
    eatB.armL = {-60, 0, 0};
    eatB.armR = {-150, 0, 0};
    eatA.head = {15, 0, -8};
    eatB.head = {30, 0, 8};
    set->AddState("Eat", Clip(k.hip, {{0, eatA}, {0.3f, eatB}, {0.6f, eatA}}, true));

    // Blown over backwards, arms flung out.
    Pose hit = rest, down = rest;
    hit.lean = {-30, 0, 10};
    hit.armL = {-160, 0, -50};
    hit.armR = {-160, 0, 50};
    hit.head = {-35, 0, 0};
    down.lean = {-86, 0, 12};
    down.body = {0, -k.hip + 0.3f, -k.hip * 0.6f};
    down.armL = {-190, 0, -70};
    down.armR = {-170, 0, 70};
    down.legL = {-70, 0, 0};
    down.legR = {-40, 0, 0};
    down.head = {-20, 20, 0};
    set->AddState("Death", Clip(k.hip, {{0, rest}, {0.15f, hit}, {0.7f, down}}, false));
    return set;
}

// ---- one giant

// Builds a giant under parent: its animator, its parts and its two hit boxes.
Object* BuildGiant(Object& parent, const Look& k, const std::string& name) {
    Object* root = Object::Create(name, &parent);
    // The bean shows no skin: its pieces fly in its suit's colour.
    const bool suit = k.crown == Look::Top::Visor;
    const Materials materials{Material::Create(suit ? k.top : k.skin), Material::Create(Color::White())};
    Object* geom = Node("Geom", root, {0, k.hip, 0}, {k.lean, 0, 0});
    Draw(geom, Torso(k), materials, true);
    const bool bean = k.crown == Look::Top::Visor;
    const Vec3 headAt =
        bean ? Vec3{0, k.torsoH * 0.82f, k.torsoW * 0.45f} : Vec3{0, k.torsoH + 0.1f + k.head * 0.5f, 0.04f};
    Object* head = Node("Head", geom, headAt);
    Draw(head, HeadShape(k), materials);
    Object* face = Node("Face", head, {0, 0.02f, k.head * (bean ? 0.58f : 0.5f) + 0.01f});
    face->transform().SetLocalScale(Vec3::One() * k.head * (bean ? 0.95f : 1.0f));
    const Vec3 shoulderAt = bean ? Vec3{k.torsoW * 0.5f + k.armW * 0.3f, k.torsoH * 0.55f, 0}
                                 : Vec3{k.torsoW * 0.5f + k.armW * 0.5f, k.torsoH * 0.86f, 0};
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        Object* shoulder = Node(left ? "ShoulderL" : "ShoulderR", geom, {side * shoulderAt.x, shoulderAt.y, 0});
        Object* arm = Node("Arm", shoulder);
        Draw(arm, ArmShape(k), materials);
        if (!left) Node("Hand", arm, {0, -k.armLen * 0.95f, 0});  // where the thrown zombie is held
        Object* hip = Node(left ? "HipL" : "HipR", geom, {side * k.torsoW * 0.26f, 0, 0});
        Draw(Node("Leg", hip), LegShape(k), materials);
    }
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(Controller(k));

    // The boxes the shots hit, where the walk carries the head and the trunk.
    Object* rig = Node("Rig", root);
    const Vec3 headWorld = geom->transform().TransformPoint(headAt);
    Object* headBox = Node("HeadBox", rig, {headWorld.x, headWorld.y, headWorld.z + 0.05f});
    headBox->AddComponent<game::BoxHitter>()->isHead = true;
    auto* hc = headBox->AddComponent<BoxCollider>();
    hc->isTrigger = true;
    hc->size = Vec3::One() * k.head * 1.5f;
    const float top = headWorld.y - k.head * 0.5f;
    Object* bodyBox = Node("BodyBox", rig, {0, top * 0.5f, k.torsoD * 0.2f});
    bodyBox->AddComponent<game::BoxHitter>();
    auto* bc = bodyBox->AddComponent<BoxCollider>();
    bc->isTrigger = true;
    bc->size = {k.torsoW + k.armW * 2.2f, top, k.torsoD * 1.6f + 0.2f};
    return root;
}

// ---- the faces (for a head one unit across, on the Face anchor)

Object* RegularEyes(Object& parent) {
    Object* o = Node("RegularEyes", &parent);
    MeshParts s;
    for (float x : {-1.0f, 1.0f}) {
        s.Box({0.26f, 0.16f, 0.04f}, {x * 0.22f, 0.1f, 0.01f}, Hex(0xFFF6C8));
        s.Box({0.11f, 0.11f, 0.03f}, {x * 0.2f, 0.09f, 0.04f}, Hex(0xE01E1E));
        s.Box({0.34f, 0.08f, 0.05f}, {x * 0.23f, 0.24f, 0.03f}, kDark,
              {0, 0, x * 22});  // the scowl, down to the middle
    }
    s.EmitOn(*o);
    return o;
}

Object* GooglyEyes(Object& parent) {
    Object* o = Node("GooglyEyes", &parent);
    MeshParts s;
    // Two popping eyes looking two ways, brows flying up, the mouth wide open.
    s.Sphere(0.2f, {-0.22f, 0.14f, 0.06f}, Color::White(), {1, 1, 0.6f}, 8, 12);
    s.Sphere(0.23f, {0.23f, 0.16f, 0.07f}, Color::White(), {1, 1, 0.6f}, 8, 12);
    s.Sphere(0.07f, {-0.27f, 0.22f, 0.17f}, kDark, {1, 1, 0.5f});
    s.Sphere(0.08f, {0.3f, 0.06f, 0.18f}, kDark, {1, 1, 0.5f});
    s.Box({0.28f, 0.06f, 0.04f}, {-0.22f, 0.4f, 0.02f}, kDark, {0, 0, 18});
    s.Box({0.28f, 0.06f, 0.04f}, {0.24f, 0.43f, 0.02f}, kDark, {0, 0, -24});
    s.Sphere(0.22f, {0, -0.3f, 0.03f}, kMouth, {1.1f, 0.8f, 0.25f});
    s.Sphere(0.1f, {0.02f, -0.4f, 0.06f}, Hex(0xE8707A), {1.2f, 0.6f, 0.3f});
    s.EmitOn(*o);
    o->SetActive(false);
    return o;
}

// The shout's bubble, above the boss's head on the side of the vehicle, facing the camera.
void Speech(Object& root, game::Boss& boss) {
    Object* bubble = Node("BossSpeech", &root, {-0.1f, 2.75f, 0.5f});
    bubble->transform().SetLocalScale(Vec3::Zero());
    Object* face = Node("Canvas", bubble);
    face->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    face->AddComponent<Billboard>();
    face->transform().SetLocalScale(Vec3::One() * 0.0018f);
    auto* back = Node("Back", face)->AddComponent<Image>();
    back->shape = Image::Shape::RoundedRectangle;
    back->cornerRadius = 70;
    back->color = Hex(0xFFFFFF, 0.97f);
    back->raycastTarget = false;
    back->rect().size = {820, 230};
    auto* tip = Node("Tip", face, {-200, -115, 0}, {0, 0, 45})->AddComponent<Image>();
    tip->color = back->color;
    tip->raycastTarget = false;
    tip->rect().size = {70, 70};
    tip->object().SetAsFirstSibling();
    auto* text = Node("Text", face)->AddComponent<Text>();
    text->fontSize = 150;
    text->color = Hex(0xD62828);
    text->rect().size = {1000, 220};
    text->text = "F";
    bubble->SetActive(false);
    boss.bossSpeech = bubble;
    boss.bossTxt = text;
}

// ---- effects (world units: the boss is six times larger than its own)

ParticleSystem* Burst(const char* name, Object& parent, const Vec3& at, int count, const Color& from, const Color& to) {
    auto* p = Node(name, &parent, at)->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.1f;
    p->rateOverTime = static_cast<float>(count) * 10;
    p->shape = ParticleSystem::Shape::Sphere;
    p->startColor = from;
    p->endColor = to;
    return p;
}

void Effects(Object& root, game::Boss& boss) {
    ParticleSystem* hit = Burst("BulletHit", root, {0, 1.6f, 0.5f}, 14, Hex(0xB6F04A), Hex(0x3E6B1A, 0));
    hit->shapeRadius = 0.8f;
    hit->startSpeed = {5, 12};
    hit->startSize = {0.4f, 1.0f};
    hit->startLifetime = {0.25f, 0.5f};
    hit->gravityModifier = 1.5f;
    boss.bulletHit = hit;

    ParticleSystem* blast = Burst("Explode", root, {0, 1.4f, 0}, 90, Hex(0xFFB13B), Hex(0x5A1A10, 0));
    blast->shapeRadius = 3;
    blast->startSpeed = {10, 26};
    blast->startSize = {1.5f, 4};
    blast->endSizeScale = 0.3f;
    blast->startLifetime = {0.6f, 1.3f};
    blast->gravityModifier = 0.8f;
    boss.explode = blast;

    ParticleSystem* nuke = Burst("Nuke", root, {0, 1.6f, 0}, 60, Hex(0xFFF6D0), Hex(0xFF5A1F, 0));
    nuke->shapeRadius = 4;
    nuke->startSpeed = {16, 36};
    nuke->startSize = {3, 7};
    nuke->endSizeScale = 2;
    nuke->startLifetime = {0.5f, 1.1f};
    boss.nuke = nuke;
}

// ---- the thrown zombie

constexpr Color kTossedSkin = Hex(0x7CC45A);

MeshParts TossedBody() {
    MeshParts s(kCloth);
    const kit::Paint skin = kSkinPaint;
    const Color shirt = Hex(0xE2A23B), pants = Hex(0x35507A);
    s.Box({0.7f, 0.8f, 0.4f}, {0, 1.25f, 0}, shirt);
    s.Box({0.5f, 0.46f, 0.46f}, {0, 1.9f, 0}, skin);
    s.Box({0.3f, 0.08f, 0.05f}, {0, 1.78f, 0.24f}, kMouth);
    for (float x : {-1.0f, 1.0f}) {
        s.Box({0.11f, 0.09f, 0.05f}, {x * 0.11f, 1.95f, 0.24f}, Hex(0xFFE14D));
        // Arms flung up and out, legs kicking.
        s.Box({0.2f, 0.8f, 0.2f}, {x * 0.55f, 1.75f, 0}, skin, {0, 0, x * -35});
        s.Box({0.26f, 0.85f, 0.26f}, {x * 0.18f, 0.45f, 0}, pants, {x * 15, 0, x * 8});
    }
    s.Box({0.52f, 0.2f, 0.5f}, {0, 2.18f, -0.02f}, Hex(0x3B2A1E));  // the hair
    return s;
}

// A red and white target that turns to the camera: shoot here.
Object* Target(Object& parent) {
    Object* o = Node("TossTarget", &parent, {0, 1.3f, 0});
    o->AddComponent<Billboard>();
    MeshParts s;
    const Vec3 face{90, 0, 0};
    // Rings stacked toward the camera (its -z once the billboard turns it), the smallest nearest.
    s.Cylinder(0.95f, 0.02f, {0, 0, -0.3f}, Hex(0xFFFFFF), face, 24);
    s.Cylinder(0.8f, 0.02f, {0, 0, -0.33f}, Hex(0xE02828), face, 24);
    s.Cylinder(0.55f, 0.02f, {0, 0, -0.36f}, Hex(0xFFFFFF), face, 24);
    s.Cylinder(0.32f, 0.02f, {0, 0, -0.39f}, Hex(0xE02828), face, 20);
    s.Cylinder(0.12f, 0.02f, {0, 0, -0.42f}, Hex(0xFFFFFF), face, 12);
    s.EmitOn(*o);
    o->SetActive(false);
    return o;
}

Object* HandZombie(Object& root) {
    Object* o = Object::Create("HandZombie", &root);
    auto* tossed = o->AddComponent<game::TossedZombie>();
    Object* geom = Node("Geom", o);
    TossedBody().EmitOn(*geom, {Material::Create(kTossedSkin), Material::Create(Color::White())}, true);
    tossed->geom = geom;
    tossed->tossTarget = Target(*o);
    Object* rig = Node("Rig", o);
    for (const auto& [name, at, size, head] :
         {std::tuple{"HeadBox", Vec3{0, 1.95f, 0}, Vec3{0.8f, 0.8f, 0.8f}, true},
          std::tuple{"BodyBox", Vec3{0, 1.1f, 0}, Vec3{1.6f, 1.6f, 0.9f}, false}}) {
        Object* box = Node(name, rig, at);
        box->AddComponent<game::BoxHitter>()->isHead = head;
        auto* c = box->AddComponent<BoxCollider>();
        c->isTrigger = true;
        c->size = size;
    }
    ParticleSystem* burst = Burst("Explode", *o, {0, 1.2f, 0}, 40, Hex(0xB0182A), Hex(0x3A0A10, 0));
    burst->shapeRadius = 0.6f;
    burst->startSpeed = {4, 10};
    burst->startSize = {0.3f, 0.8f};
    burst->startLifetime = {0.5f, 1.0f};
    burst->gravityModifier = 1.4f;
    tossed->explode = burst;
    return o;
}

// ---- the whole boss

Object* BuildBoss(Object& holder) {
    Object* root = Object::Create("ZombieBoss", &holder);
    auto* boss = root->AddComponent<game::Boss>();

    Object* bossRoot = Node("BossRoot", root);
    Object* variations = Node("Variations", bossRoot);
    // Only the model in use is shown, so that only its hit boxes join the aim.
    const std::vector<Look>& looks = Looks();
    for (size_t n = 0; n < looks.size(); ++n)
        BuildGiant(*variations, looks[n], "BossModel_" + std::to_string(n))->SetActive(n == 0);
    boss->bossRoot = bossRoot;
    boss->variationContainer = variations;
    boss->geom = variations->GetChild(0);

    Object* amongRoot = Node("AmongRoot", root);
    Object* among = BuildGiant(*amongRoot, AmongLook(), "AmongModel");
    boss->amongRoot = amongRoot;
    boss->amongGeom = among;
    boss->amongRef = among->GetComponent<Animator>();
    amongRoot->SetActive(false);

    boss->regularEyes = RegularEyes(*root);
    boss->googlyEyes = GooglyEyes(*root);
    Speech(*root, *boss);
    Effects(*root, *boss);

    // Held in the right fist (the boss hangs it on its model's hand).
    Object* hand = HandZombie(*root);
    hand->transform().SetLocalScale(Vec3::One() * 0.24f);
    hand->SetActive(false);
    boss->handZombieRef = hand;

    root->SetLayer(PhysicsWorld::kIgnoreRaycastLayer);
    auto* body = root->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* collider = root->AddComponent<BoxCollider>();
    collider->isTrigger = true;  // only for the sticker: the finishing bullet flies into the hit boxes
    collider->centre = {0, 1.2f, 0};
    collider->size = {1.2f, 2.4f, 0.8f};
    root->AddComponent<game::ChunkSticker>()->SetEnabled(false);

    // The chest it drops, where the chest exists.
    if (Templates::Has("Treasure"))
        if (auto* chest = Templates::Instantiate<game::Treasure>("Treasure", root)) {
            chest->object().SetActive(false);
            boss->treasure = chest;
        }
    return root;
}

}  // namespace

void RegisterTemplates() { Templates::Register("ZombieBoss", BuildBoss); }

void Build(MainSceneLayers& scene) {
    game::Core& core = scene.core;
    core.tossUI = kit::Part<game::TossUI>(&scene.screens);

    // Top centre, under the money's row: a skull and a red bar.
    Image* holder = kit::Panel("BossMeterPlace", &scene.hud, {10, 10}, Color{1, 1, 1, 0});
    holder->raycastTarget = false;
    holder->rect().Pin({0.5f, 1}, {0, -210});
    Object* units = kit::SceneRoot("BossMeterUnits", &holder->object());
    auto* meter = Object::Create("BossMeter", units)->AddComponent<game::BossMeter>();
    meter->transform().SetLocalPosition({0, game::BossMeter::kRestY, 0});
    Object* bar = &meter->object();
    auto deco = [](const char* name, Object* parent, Vec2 size, const Color& color, Vec2 at,
                   Image::Shape shape = Image::Shape::RoundedRectangle) {
        Image* image = kit::Panel(name, parent, size, color, at);
        image->shape = shape;
        image->cornerRadius = size.y * 0.5f;
        image->raycastTarget = false;
        return image;
    };
    deco("Frame", bar, {0.62f, 0.06f}, Hex(0xFFFFFF, 0.9f), {0.03f, 0});
    deco("Track", bar, {0.6f, 0.044f}, Hex(0x1B2430, 0.92f), {0.03f, 0});
    Image* fill = deco("Fill", bar, {0.59f, 0.034f}, Hex(0xE8263A), {0.03f, 0});
    fill->fillAmount = 1;
    meter->fill = fill;
    // The skull badge at the bar's left end.
    Object* skull = &deco("Badge", bar, {0.1f, 0.1f}, Hex(0x1B2430), {-0.3f, 0}, Image::Shape::Circle)->object();
    deco("Skull", skull, {0.066f, 0.06f}, Hex(0xF4EFE6), {0, 0.006f}, Image::Shape::Circle);
    deco("Jaw", skull, {0.04f, 0.026f}, Hex(0xF4EFE6), {0, -0.022f}, Image::Shape::RoundedRectangle);
    deco("EyeL", skull, {0.018f, 0.018f}, Hex(0x1B2430), {-0.014f, 0.008f}, Image::Shape::Circle);
    deco("EyeR", skull, {0.018f, 0.018f}, Hex(0x1B2430), {0.014f, 0.008f}, Image::Shape::Circle);
    meter->object().SetActive(false);
    if (core.mainUI) core.mainUI->bossMeter = meter;
}

}  // namespace ravel::content::level::boss
