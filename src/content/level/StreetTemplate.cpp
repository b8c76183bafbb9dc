#include "content/level/StreetTemplate.h"

#include "content/combat/GrenadeContent.h"
#include "content/combat/GunRig.h"
#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "content/level/StreetLayout.h"
#include "content/level/VehicleContent.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Billboard.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/core/Level.h"
#include "game/level/LevelRunner.h"
#include "game/level/Vehicle.h"
#include "game/safehouse/StandingMan.h"

namespace ravel::content::level {

using game::LevelRunner;
using kit::Hex;
using kit::MeshParts;
using kit::Node;

namespace {

// Places in the street's axes (see StreetLayout.h) unless a parent is named.
// The runner runs just behind the vehicle's tailgate, between it and the
// zombies' stop.
constexpr Vec3 kRunnerPlace{-3.8f, kRoadY, 0};
constexpr float kRunnerScale = 5;  // the survivor's running scale
// In the vehicle's axes (+z the way it drives, y up from its rest point): the
// bed of the vehicle, where the player stands and the survivor sits.
constexpr float kBedY = 2.28f;
constexpr Vec3 kSeatPlace{-0.7f, kBedY, -1.6f};
constexpr float kSeatScale = 2.5f;
constexpr Vec3 kShooterPlace{0.55f, kBedY, -2.3f};
// The gun at the player's right shoulder, pointing down the road.
constexpr Vec3 kGunMountPlace{0.55f, -2.45f, -0.36f};
constexpr Vec3 kAimPoint{-20, kRoadY + 1, 0};
// The grenade: the bomb on the bed at the player's right hand, thrown down the
// road; the blast on the road ahead, among the front of the horde.
constexpr Vec3 kBombPlace{0.3f, -3.7f, 0.8f};
constexpr Vec3 kBlastPlace{-16, kRoadY, 0};
constexpr float kBombMass = 1.3f;

// Skins tint the kinds' own green (vertex colours): pale, sickly and bruised tones.
constexpr Color kSkins[] = {Hex(0xFFFFFF), Hex(0xDDF2C8), Hex(0xE6E0F0), Hex(0xF2E6C2)};
constexpr Color kBlood = Hex(0x9E1420);

// The player in the vehicle's bed: a low-poly figure in a cap and a vest,
// facing the horde.
Object* BuildShooter(Object& vehicle) {
    Object* man = Node("MainChar0", &vehicle, kShooterPlace, {0, 180, 0});
    const Color skin = Hex(0xE0AC86), vest = Hex(0x3E5C3A), shirt = Hex(0x2F3B52), jeans = Hex(0x34466A);
    MeshParts m;
    for (float side : {-1.0f, 1.0f}) {
        m.Box({0.2f, 0.85f, 0.22f}, {side * 0.14f, 0.43f, 0}, jeans);
        m.Box({0.22f, 0.12f, 0.32f}, {side * 0.14f, 0.06f, 0.05f}, Hex(0x2A2222));
        m.Box({0.14f, 0.6f, 0.16f}, {side * 0.33f, 1.2f, 0.12f}, shirt, {-40, 0, 0});
        m.Box({0.12f, 0.12f, 0.12f}, {side * 0.33f, 1.0f, 0.36f}, skin);
    }
    m.Box({0.52f, 0.62f, 0.3f}, {0, 1.17f, 0}, shirt);
    m.Box({0.56f, 0.5f, 0.34f}, {0, 1.2f, 0}, vest);
    m.Box({0.3f, 0.32f, 0.3f}, {0, 1.66f, 0}, skin);
    m.Box({0.34f, 0.1f, 0.34f}, {0, 1.85f, 0}, Hex(0xC0392B));
    m.Box({0.3f, 0.04f, 0.16f}, {0, 1.81f, 0.2f}, Hex(0xC0392B));
    m.EmitOn(*man, true);
    return man;
}

// The player's speech bubble over the vehicle: a white rounded bubble on a
// canvas that faces the camera. The bubble is what scales in and out, to
// LevelRunner::kSpeechScale.
void BuildSpeechBubble(Object& root, LevelRunner& runner) {
    Object* bubble = Node("MainCharSpeech", &root, {1.2f, kRoadY + 4.1f, 0.1f});
    bubble->transform().SetLocalScale(Vec3::Zero());
    Object* face = Node("Canvas", bubble);
    face->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    face->AddComponent<Billboard>();
    face->transform().SetLocalScale(Vec3::One() * 0.0062f);
    auto* back = Node("Back", face)->AddComponent<Image>();
    back->shape = Image::Shape::RoundedRectangle;
    back->cornerRadius = 50;
    back->color = Hex(0xFFFFFF, 0.96f);
    back->raycastTarget = false;
    back->rect().size = {520, 150};
    auto* tip = Node("Tip", face, {-170, -80, 0}, {0, 0, 45})->AddComponent<Image>();
    tip->color = back->color;
    tip->raycastTarget = false;
    tip->rect().size = {50, 50};
    tip->object().SetAsFirstSibling();
    auto* text = Node("Text", face)->AddComponent<Text>();
    text->fontSize = 60;
    text->color = kit::palette::kTextDark;
    text->rect().size = {500, 140};
    runner.mainCharSpeech = bubble;
    runner.mainCharSpeechTxt = text;
}

// The gun mount with the player's gun and the aim point it faces. The mount's
// base is turned so that the mount at rest (0, 180, 0) faces the horde: the
// gun's reload pose is given in those terms.
void BuildGun(Object& root, LevelRunner& runner) {
    Object* base = Node("GunMount", &root, kGunMountPlace, {0, 90, 0});
    Object* mount = Node("GunRotator", base, {}, {0, 180, 0});
    runner.gun = combat::BuildGunRig(*mount);
    runner.gunRotator = mount;
    runner.target = Node("Target", &root, kAimPoint);
}

// The grenade: its object stands on the road where the blast goes off, its
// bomb in the player's reach at the right of the view, on its mat, with its
// count and sparkles; the blast's burst, scorch mark and debris.
void BuildGrenade(Object& root, LevelRunner& runner) {
    Object* holder = Node("GrenadeExplode", &root, kBlastPlace);
    auto* grenade = holder->AddComponent<game::Grenade>();
    const Vec3 reach = kBombPlace - kBlastPlace;

    Object* bomb = Node("Bomb", holder, reach);
    bomb->transform().SetLocalScale(Vec3::One() * game::Grenade::kBombScale);
    // Drawn at 1 / the pulse's rest scale, so that at rest it is 0.32 across.
    constexpr float k = 1 / game::Grenade::kBombScale;
    MeshParts m;
    m.Sphere(0.16f * k, {}, Hex(0x3E6B35), {1, 1.2f, 1});
    m.Box(Vec3{0.09f, 0.1f, 0.09f} * k, Vec3{0, 0.21f, 0} * k, Hex(0x9AA0A6));
    m.Box(Vec3{0.035f, 0.035f, 0.16f} * k, Vec3{0, 0.23f, -0.09f} * k, Hex(0x9AA0A6));
    m.Box(Vec3{0.34f, 0.02f, 0.02f} * k, Vec3{0, 0, 0} * k, Hex(0x2F4D24));
    m.EmitOn(*bomb);
    auto* body = bomb->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->mass = kBombMass;
    bomb->SetActive(false);
    grenade->bomb = bomb;

    // Its mat under it and its count beside it, both carried by the bomb until
    // the throw hides them; the count on a canvas facing the camera. In the
    // bomb's axes, so at 1 / its scale.
    Object* mat = Node("BombBkgd", bomb, Vec3{0, -0.2f, 0} * k);
    MeshParts pad;
    pad.Cylinder(0.3f * k, 0.03f * k, {}, Hex(0x1E2A38));
    pad.Cylinder(0.24f * k, 0.04f * k, {}, Hex(0xFFC93C), {}, 16);
    pad.Cylinder(0.21f * k, 0.05f * k, {}, Hex(0x1E2A38), {}, 16);
    pad.EmitOn(*mat);
    grenade->bombBkgd = mat;
    Object* label = Node("BombTxt", bomb, Vec3{0, 0.36f, 0.32f} * k);
    label->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    label->AddComponent<Billboard>();
    label->transform().SetLocalScale(Vec3::One() * 0.002f * k);
    auto* count = Node("Text", label)->AddComponent<Text>();
    count->text = "x1";
    count->fontSize = 90;
    count->color = kit::palette::kGold;
    count->rect().size = {160, 110};
    grenade->bombTxt = label;

    // The sparkles ride with the bomb, and go with it.
    Object* sparkle = Node("Sparkles", bomb);
    auto* sparkles = sparkle->AddComponent<ParticleSystem>();
    sparkles->playOnAwake = false;
    sparkles->shape = ParticleSystem::Shape::Sphere;
    sparkles->shapeRadius = 0.5f;  // in the bomb's axes: 0.2 across the road
    sparkles->rateOverTime = 30;
    sparkles->startSpeed = {0.2f, 0.6f};
    sparkles->startSize = {0.06f, 0.12f};
    sparkles->endSizeScale = 0.2f;
    sparkles->startLifetime = {0.3f, 0.7f};
    sparkles->startColor = Hex(0xFFF3B0);
    sparkles->endColor = Hex(0xFFC93C, 0);
    grenade->sparkles = sparkles;

    grenade->particles = combat::BuildGrenadeBurst(*holder, 1);
    grenade->groundMarker = combat::BuildScorchMark(*holder, 3);
    grenade->pieces = combat::BuildGrenadePieces(*holder);
    runner.grenadeExplode = grenade;
}

// The hand that pulls the survivor aboard: an open glove, hidden until the grab.
Object* BuildHand(Object& root) {
    Object* hand = Node("Hand", &root, {3.0f, kRoadY + 1.2f, 1.0f});
    MeshParts m;
    m.Box({0.12f, 0.3f, 0.26f}, {}, Hex(0xE0AC86));
    for (int f = 0; f < 4; ++f) m.Box({0.08f, 0.16f, 0.05f}, {0, 0.22f, -0.09f + 0.06f * f}, Hex(0xE0AC86));
    m.Box({0.14f, 0.22f, 0.28f}, {0, -0.24f, 0}, Hex(0x2F3B52));
    m.EmitOn(*hand);
    hand->SetActive(false);
    return hand;
}

// The centre label the street pulses, at scale 0.1.
Object* BuildTextCenter(Object& root) {
    Object* label = Node("TextCenter", &root, {-6, kRoadY + 2.5f, 0});
    label->transform().SetLocalScale(Vec3::One() * 0.1f);
    Object* face = Node("Canvas", label);
    face->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    face->AddComponent<Billboard>();
    face->transform().SetLocalScale(Vec3::One() * 0.05f);
    auto* text = Node("Text", face)->AddComponent<Text>();
    text->fontSize = 90;
    text->rect().size = {900, 140};
    label->SetActive(false);
    return label;
}

// The vehicle's blast when the zombies wreck it.
Ref<ParticleSystem> BuildCarBlast(Object& vehicle) {
    Object* o = Node("ExplodeCar", &vehicle, {0, 1.5f, 0});
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.15f;
    p->rateOverTime = 500;
    p->startColor = Hex(0xFFB02E);
    p->endColor = Hex(0x2A2A2A, 0);
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 1.5f;
    p->startSpeed = {3, 8};
    p->startSize = {0.5f, 1.2f};
    p->endSizeScale = 2;
    p->startLifetime = {0.6f, 1.3f};
    p->gravityModifier = -0.3f;
    return p;
}

}  // namespace

Object* BuildStreetTemplate(Object& holder) {
    Object* root = Node("Level6", &holder, kStreetRootPosition, kStreetRootRotation);
    root->AddComponent<game::Level>();
    auto* runner = root->AddComponent<LevelRunner>();

    runner->zombieHolder = Node("ZombieHolder", root);
    game::Vehicle* vehicle = AddStreetVehicle(*root);
    runner->tractor = vehicle;
    runner->mainChar0 = BuildShooter(vehicle->object());
    Object* seat = Node("SittingManRef", &vehicle->object(), kSeatPlace);
    seat->transform().SetLocalScale(Vec3::One() * kSeatScale);
    runner->sittingManRef = seat;
    Object* runnerPlace = Node("RunningManRef", root, kRunnerPlace, {0, 90, 0});
    runnerPlace->transform().SetLocalScale(Vec3::One() * kRunnerScale);
    runner->runningManRef = runnerPlace;
    // The survivor who stands on the city screen: the city places a figure here.
    Object* standing = Node("StandingMan", root, {2, kRoadY, 3});
    runner->standingMan = standing->AddComponent<game::StandingMan>();
    standing->SetActive(false);

    BuildSpeechBubble(*root, *runner);
    runner->incomingStrings = {"incoming0", "incoming1", "incoming2"};
    BuildGun(*root, *runner);
    BuildGrenade(*root, *runner);
    runner->hand = BuildHand(*root);
    runner->textCenter = BuildTextCenter(*root);
    runner->explodeCar = BuildCarBlast(vehicle->object());
    for (const Color& c : kSkins) runner->zombieColors.push_back(Material::Create(c));
    runner->bloodMaterial = Material::Create(kBlood);
    return root;
}

}  // namespace ravel::content::level
