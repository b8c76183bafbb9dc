/*
 * Builds and registers, by name, the objects that zombies bring into a level: the models, a truck
 * and a hanging group made out of those models, and small particle and debris pieces. Each builder
 * parents its new object to the holder it is given and returns it. RegisterTemplates is the entry
 * point and the rest is private to the file. Truck and Hangers ask for zombies by template name,
 * so the kinds "mini", "king" and "basic" have to stay in the table behind Looks().
 */
#include "content/level/ZombieContent.h"

#include <memory>
#include <string>

#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "content/level/ZombieModels.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/BulletHitContact.h"
#include "game/effects/DelayDestroyer.h"
#include "game/level/ChunkSticker.h"
#include "game/level/ExplodeFragment.h"
#include "game/level/TrailerHit.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieHangers.h"

namespace ravel::content::level::zombies {

using kit::Hex;

namespace {

// Copies the mesh into a new shared pointer and gives the piece its own material, so a caller can
// pass one mesh several times, as the truck does for its six wheels.
Object* Piece(const char* name, Object* parent, const Mesh& mesh, const Color& color, const Vec3& at,
              const Vec3& euler = {}) {
    Object* o = kit::Node(name, parent, at, euler);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<const Mesh>(mesh);
    r->SetSharedMaterial(Material::Create(color));
    return o;
}

// A one-shot burst: count particles over a tenth of a second.
ParticleSystem* Burst(Object* o, int count, const Color& from, const Color& to) {
    auto* p = o->AddComponent<ParticleSystem>();
    // Bursts wait to be played. ImpactMark switches this back on after its Burst call, so that its
    // sparks fly as soon as the mark appears.
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.1f;
    // The rate is per second, so the factor 10 and the 0.1 s duration cancel out: a count of 45
    // gives 450 a second for a tenth of a second. Change one and the other must follow.
    p->rateOverTime = static_cast<float>(count) * 10;
    p->startColor = from;
    p->endColor = to;
    return p;
}

Object* DeathBurst(Object& holder) {
    Object* o = Object::Create("ExplodeZombieParticle", &holder);
    o->transform().SetLocalPosition({0, 0.6f, 0});
    auto* p = Burst(o, 45, Hex(0xB0182A), Hex(0x3A0A10, 0));
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.45f;
    p->startSpeed = {3, 8};
    p->startSize = {0.15f, 0.4f};
    p->endSizeScale = 0.4f;
    p->startLifetime = {0.5f, 1.0f};
    p->gravityModifier = 1.4f;
    o->AddComponent<game::DelayDestroyer>();
    return o;
}

Object* HitSpray(Object& holder) {
    Object* o = Object::Create("HitZombieParticle", &holder);
    o->transform().SetLocalPosition({0, 1.2f, 0});
    auto* p = Burst(o, 18, Hex(0xD8323C), Hex(0x6A1018, 0));
    p->shape = ParticleSystem::Shape::Cone;
    p->coneAngle = 35;
    p->shapeRadius = 0.05f;
    p->startSpeed = {2, 5};
    p->startSize = {0.07f, 0.18f};
    p->startLifetime = {0.25f, 0.5f};
    p->gravityModifier = 1;
    return o;
}

Object* Fragment(Object& holder) {
    Object* o = Object::Create("ExplodeFragment", &holder);
    o->SetLayer(PhysicsWorld::kIgnoreRaycastLayer);
    o->AddComponent<game::ExplodeFragment>();
    auto* body = o->AddComponent<Rigidbody>();
    // A heavy chunk: the burst throws it at up to 5 units a second, so it
    // splashes around the zombie instead of flying over the houses.
    body->mass = 3.2f;
    o->AddComponent<BoxCollider>()->size = Vec3::One() * 0.3f;
    // White and near-white vertex colours leave the hue to the material's dark red. The paler
    // second box sticks 0.05 out of the top and breaks up the cube.
    Mesh chunk = MeshBuilder::Merge(
        {{MeshBuilder::Box({0.3f, 0.26f, 0.3f}), Mat4::Identity(), Hex(0xFFFFFF), 0},
         {MeshBuilder::Box({0.16f, 0.1f, 0.31f}), Mat4::Translation({0.08f, 0.13f, 0}), Hex(0xFFD0D0), 0}});
    Piece("Chunk", o, chunk, Hex(0x9E1420), {});
    return o;
}

Object* ImpactMark(Object& holder) {
    Object* o = Object::Create("BulletHitTest", &holder);
    o->AddComponent<game::BulletHitContact>();
    auto* p = Burst(o, 12, Hex(0xFFF3B0), Hex(0xFF9A2E, 0));
    p->playOnAwake = true;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.05f;
    p->startSpeed = {2, 4};
    p->startSize = {0.05f, 0.12f};
    p->startLifetime = {0.15f, 0.3f};
    Piece("Mark", o, MeshBuilder::Box({0.12f, 0.12f, 0.02f}), Hex(0x1C1C22), {});
    return o;
}

// ---- the zombie truck

const Color kRust = Hex(0xA8402E);
const Color kMetal = Hex(0x8A8F98);
const Color kWood = Hex(0x8A5A32);
const Color kTyre = Hex(0x18181C);

Object* Truck(Object& holder) {
    Object* root = Object::Create("ZombieCar", &holder);
    auto* car = root->AddComponent<game::ZombieCar>();
    root->SetLayer(PhysicsWorld::kIgnoreRaycastLayer);
    // Kinematic and without gravity: the truck goes where its transform is put, and collisions do
    // not push it about.
    auto* body = root->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* box = root->AddComponent<BoxCollider>();
    box->centre = {0, 0.4f, 0};
    box->size = {7, 2, 2.6f};
    root->AddComponent<game::ChunkSticker>()->SetEnabled(false);

    // The cab, at the front (+x, the way it drives).
    Object* cab = Object::Create("Cab", root);
    cab->transform().SetLocalPosition({2.2f, 0, 0});
    Mesh cabMesh = MeshBuilder::Merge({
        {MeshBuilder::Box({2.0f, 1.0f, 2.2f}), Mat4::Translation({0, 0.3f, 0}), kRust, 0},
        {MeshBuilder::Box({1.3f, 0.85f, 2.0f}), Mat4::Translation({-0.3f, 1.2f, 0}), kRust, 0},
        {MeshBuilder::Box({0.08f, 0.6f, 1.8f}), Mat4::TRS({0.36f, 1.2f, 0}, {0, 0, 12}, Vec3::One()), Hex(0x2B3F55), 0},
        {MeshBuilder::Box({1.1f, 0.5f, 2.04f}), Mat4::Translation({-0.3f, 1.2f, 0}), Hex(0x2B3F55), 0},
        {MeshBuilder::Box({0.12f, 0.4f, 2.3f}), Mat4::Translation({1.02f, -0.05f, 0}), kMetal, 0},
        {MeshBuilder::Box({0.06f, 0.35f, 1.2f}), Mat4::Translation({1.01f, 0.45f, 0}), Hex(0x22252B), 0},
        {MeshBuilder::Box({0.06f, 0.2f, 0.3f}), Mat4::Translation({1.02f, 0.45f, 0.8f}), Hex(0xFFF1A8), 0},
        {MeshBuilder::Box({0.06f, 0.2f, 0.3f}), Mat4::Translation({1.02f, 0.45f, -0.8f}), Hex(0xFFF1A8), 0},
        {MeshBuilder::Box({0.5f, 0.04f, 0.6f}), Mat4::TRS({0.4f, 0.81f, 0.4f}, {0, 30, 0}, Vec3::One()), Hex(0x8E1420),
         0},
        {MeshBuilder::Box({0.05f, 0.5f, 0.4f}), Mat4::Translation({1.02f, 0.1f, -0.3f}), Hex(0x8E1420), 0},
    });
    auto* cabRenderer = cab->AddComponent<MeshRenderer>();
    cabRenderer->mesh = std::make_shared<const Mesh>(std::move(cabMesh));
    // The merged parts carry their colours in the mesh, so a white material lets one renderer draw
    // the whole cab.
    cabRenderer->SetSharedMaterial(Material::Create(Color::White()));
    cabRenderer->castShadow = true;
    // The cylinder stands along y; the 90 degree turn about x lays its axle across the truck. A
    // centre at -0.58 and a radius of 0.55 put the bottom of the tyres at y -1.13, so the root has
    // to ride 1.13 above the road.
    const Mesh wheel = MeshBuilder::Cylinder(0.55f, 0.4f, 14);
    for (const Vec3& at : {Vec3{2.9f, -0.58f, 1.05f}, Vec3{2.9f, -0.58f, -1.05f}, Vec3{-2.2f, -0.58f, 1.05f},
                           Vec3{-2.2f, -0.58f, -1.05f}, Vec3{-0.9f, -0.58f, 1.05f}, Vec3{-0.9f, -0.58f, -1.05f}})
        Piece("Wheel", root, wheel, kTyre, at, {90, 0, 0});

    // The trailer: a flat bed with rails; every child is a mesh the hits flash.
    Object* trailer = Object::Create("Trailer", root);
    // In the truck's frame the bed spans x -3.4 to 0.8, and its top lies at -0.15 + 0.45 + 0.15 =
    // 0.45. The riders' seats use that same 0.45, so moving the trailer or the bed here means
    // moving the seats too.
    trailer->transform().SetLocalPosition({-1.3f, -0.15f, 0});
    Piece("Bed", trailer, MeshBuilder::Box({4.2f, 0.3f, 2.3f}), kWood, {0, 0.45f, 0})
        ->GetComponent<MeshRenderer>()
        ->castShadow = true;
    Piece("RailL", trailer, MeshBuilder::Box({4.2f, 0.45f, 0.1f}), kMetal, {0, 0.82f, 1.12f});
    Piece("RailR", trailer, MeshBuilder::Box({4.2f, 0.45f, 0.1f}), kMetal, {0, 0.82f, -1.12f});
    Piece("Tailgate", trailer, MeshBuilder::Box({0.1f, 0.5f, 2.3f}), kRust, {-2.1f, 0.82f, 0});
    Piece("Crate", trailer, MeshBuilder::Box({0.6f, 0.6f, 0.6f}), Hex(0xC08A4A), {-1.75f, 0.9f, 0.75f}, {0, 20, 0});
    Piece("Barrel", trailer, MeshBuilder::Cylinder(0.28f, 0.7f, 12), Hex(0x3C8D5A), {1.6f, 0.95f, -0.8f});
    // The coupling reaches from x 0.65 to 1.55 in the truck's frame, bridging the gap between the
    // bed's end at 0.8 and the cab's rear at 1.2.
    Object* sub = Piece("TrailerSub", trailer, MeshBuilder::Box({0.9f, 0.15f, 0.3f}), kMetal, {2.4f, 0.35f, 0});
    Object* hitBox = Object::Create("TrailerCollider", trailer);
    hitBox->SetLayer(PhysicsWorld::kIgnoreRaycastLayer);
    hitBox->transform().SetLocalPosition({0, 0.7f, 0});
    hitBox->AddComponent<BoxCollider>()->size = {4.2f, 0.8f, 2.3f};
    hitBox->AddComponent<game::TrailerHit>();
    car->trailer = trailer;
    car->trailerSub = sub;

    // Six small riders on the bed and their king on the cab roof, all standing
    // still on the truck (it carries them).
    const Vec3 seats[] = {{-2.8f, 0.45f, 0.55f}, {-2.8f, 0.45f, -0.55f}, {-1.7f, 0.45f, 0.6f},
                          {-1.7f, 0.45f, -0.5f}, {-0.6f, 0.45f, 0.5f},   {-0.6f, 0.45f, -0.6f}};
    for (const Vec3& seat : seats) {
        // Riders are children of the root, not of the trailer, so the seats are in the truck's
        // frame and a trailer that moves on its own does not take them along.
        auto* rider = Templates::Instantiate<game::Zombie>("Zombie_mini", root);
        rider->transform().SetLocalPosition(seat);
        // The models have their faces on +z; this turn points them along +x, the way the truck
        // drives.
        rider->transform().SetLocalEulerAngles({0, 90, 0});
        rider->isFake = true;
        car->carZombies.emplace_back(rider);
    }
    auto* king = Templates::Instantiate<game::Zombie>("Zombie_king", root);
    // The cab roof is at 1.2 + 0.425 = 1.625, so the king's feet sink in by a hair instead of
    // floating.
    king->transform().SetLocalPosition({2.05f, 1.62f, 0});
    king->transform().SetLocalEulerAngles({0, 90, 0});
    king->isFake = true;
    car->zombieKing = king;

    Object* blast = Object::Create("Exploder", root);
    blast->transform().SetLocalPosition({0, 0.8f, 0});
    auto* fire = Burst(blast, 60, Hex(0xFFB02E), Hex(0x2A2A2A, 0));
    fire->shape = ParticleSystem::Shape::Sphere;
    fire->shapeRadius = 1.2f;
    fire->startSpeed = {2, 6};
    fire->startSize = {0.4f, 1.0f};
    fire->endSizeScale = 1.8f;
    fire->startLifetime = {0.6f, 1.2f};
    fire->gravityModifier = -0.3f;
    car->exploder = fire;
    return root;
}

// ---- the hanging group: four zombies over the pavements, either side of the road

Object* Hangers(Object& holder) {
    Object* root = Object::Create("ZombieHangers", &holder);
    auto* group = root->AddComponent<game::ZombieHangers>();
    // Six units apart along x, on alternating sides. The spots are in the group's own frame, so
    // moving the root moves all four together.
    const Vec3 spots[] = {{-24, -1.7f, 5.2f}, {-30, -1.7f, -5.2f}, {-36, -1.7f, 5.2f}, {-42, -1.7f, -5.2f}};
    for (const Vec3& at : spots) {
        auto* z = Templates::Instantiate<game::Zombie>("Zombie_basic", root);
        z->transform().SetLocalPosition(at);
        z->transform().SetLocalEulerAngles({0, 90, 0});
        group->hangers.emplace_back(z);
    }
    return root;
}

}  // namespace

void RegisterTemplates() {
    // The lambda keeps a reference to the row, not a copy. This works because Looks() returns a
    // static vector that outlives the builders; looping over a temporary list would leave them
    // with dangling references.
    for (const Look& look : Looks())
        Templates::Register(std::string("Zombie_") + look.kind,
                            [&look](Object& holder) { return BuildZombie(holder, look); });
    // These come after the zombie kinds because building the truck or the hanging group
    // instantiates zombies from the templates registered above.
    Templates::Register("ZombieCar", Truck);
    Templates::Register("ZombieHangers", Hangers);
    Templates::Register("ExplodeZombieParticle", DeathBurst);
    Templates::Register("HitZombieParticle", HitSpray);
    Templates::Register("ExplodeFragment", Fragment);
    Templates::Register("BulletHitTest", ImpactMark);
}

}  // namespace ravel::content::level::zombies
