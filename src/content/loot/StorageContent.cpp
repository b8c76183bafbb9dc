/*
 * Builds the storage stop in two halves: BuildStorage makes the flat screen with its prompt,
 * best-prize sign and chest buttons, and BuildStorageShop makes the 3D room with its crates. The
 * halves meet by index: button i and crate i come from loops over the same kCrates, so both must
 * keep the order of kCrateSpots. Prizes are matched by reward id, which picks both the 3D model in
 * a crate and the picture on the sign. The room's geometry is gathered as coloured primitives in
 * MeshParts and emitted as meshes under their objects.
 */
#include "content/loot/StorageContent.h"

#include <array>
#include <string>

#include "content/kit/Icons.h"
#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/loot/ChestBtn.h"
#include "game/loot/Storage3D.h"
#include "game/loot/StorageItem.h"
#include "game/loot/StorageUI.h"

namespace ravel::content::loot {

using namespace ravel::game;
using kit::Hex;
using kit::MeshParts;

namespace {

// ---- the room's colours
constexpr Color kFloor = Hex(0x5E5A55);
constexpr Color kFloorJoint = Hex(0x4A4743);
constexpr Color kHazard = Hex(0xE0B43A);
constexpr Color kWallPanel = Hex(0x46565E);
constexpr Color kWallPanelDark = Hex(0x3C4A51);
constexpr Color kBeam = Hex(0x2B353B);
constexpr Color kRack = Hex(0xD27A2C);
constexpr Color kRackShelf = Hex(0x6F767B);
constexpr Color kCardboard = Hex(0xB38B5D);
constexpr Color kCardboardDark = Hex(0x8F6C45);
constexpr Color kTape = Hex(0xD9C9A3);
constexpr Color kAmmoBox = Hex(0x55663A);
constexpr Color kJerrycan = Hex(0xB23A2E);
constexpr Color kBarrel = Hex(0x2F6690);
constexpr Color kBarrelRim = Hex(0x24506F);
constexpr Color kLampShade = Hex(0x2B353B);
constexpr Color kLampLight = Hex(0xFFF1B5);
constexpr Color kDoor = Hex(0x7B8A91);
constexpr Color kDoorSlat = Hex(0x67767D);
// The crates
constexpr Color kWood = Hex(0xA8743F);
constexpr Color kWoodDark = Hex(0x74491F);
constexpr Color kWoodLight = Hex(0xC28E55);
constexpr Color kCrateMetal = Hex(0x5F6569);
constexpr Color kStencil = Hex(0x3D2A16);
// The prizes
constexpr Color kCoin = Hex(0xF2B632);
constexpr Color kCoinEdge = Hex(0xC98E1B);
constexpr Color kCash = Hex(0x4E9A4B);
constexpr Color kCashDark = Hex(0x3B7A3A);
constexpr Color kCashBand = Hex(0xEDE6CC);

// ---- the room's measures (its own units: the floor at y 0, the camera at its -z)
constexpr float kHalfWidth = 4.6f;  // the side walls
constexpr float kBackZ = 5;         // the back wall's face
constexpr float kNearZ = -15;       // the floor reaches under the camera
constexpr float kHeight = 9;
// Sets the crate's shape, the lift that stands it on the floor and the drop to its prizes. The lid
// planks and the painted mark use fixed x offsets, so they need a look when this changes.
constexpr Vec3 kCrateSize{1.4f, 1.1f, 1.2f};
// The crates on the floor, the back row first, left to right as the camera sees them.
constexpr std::array<Vec3, Storage3D::kCrates> kCrateSpots = {{
    {-2.05f, 0, -3},
    {0, 0, -3},
    {2.05f, 0, -3},
    {-1.8f, 0, -7.2f},
    {0, 0, -7.2f},
    {1.8f, 0, -7.2f},
}};
// Degrees about y, in the same order as kCrateSpots, so the crates don't stand in perfect line.
constexpr float kCrateYaw[Storage3D::kCrates] = {4, -3, -6, -5, 2, 6};

// ---- the room

void AddFloor(MeshParts& m) {
    // From -15 to 5 the floor is 20 deep, with its centre at z -5.
    const float depth = kBackZ - kNearZ;
    // The slab is 0.2 thick and centred at -0.1, so its top is exactly y 0, the height the rest of
    // the room stands on. It reaches 3 units past each side wall.
    m.Box({2 * kHalfWidth + 6, 0.2f, depth}, {0, -0.1f, (kBackZ + kNearZ) / 2}, kFloor);
    // Concrete slabs, and the painted lane the crates stand in.
    for (float x = -kHalfWidth; x <= kHalfWidth + 0.01f; x += 2.3f)
        m.Box({0.04f, 0.01f, depth}, {x, 0.005f, (kBackZ + kNearZ) / 2}, kFloorJoint);
    // Cross joints run from z -13 to 4.5. The loop over x above allows 0.01 extra so that rounding
    // in the repeated 2.3 steps can't drop the last joint at the right wall.
    for (float z = kNearZ + 2; z < kBackZ; z += 2.5f)
        m.Box({2 * kHalfWidth, 0.01f, 0.04f}, {0, 0.005f, z}, kFloorJoint);
    // The paint tops out at 0.016 and the joints at 0.01, so the stripes cover the joints instead
    // of flickering against them.
    for (const float x : {-3.4f, 3.4f}) m.Box({0.16f, 0.012f, 9.5f}, {x, 0.01f, -4.6f}, kHazard);
    // As wide as the two side stripes measured over their outer edges, 2 * 3.4 + 0.16, so the
    // corners close.
    m.Box({6.96f, 0.012f, 0.16f}, {0, 0.01f, 0.1f}, kHazard);
}

void AddWalls(MeshParts& m) {
    // Ribbed metal panels, a beam across and the roller door at the back.
    for (int i = 0; i < 20; ++i) {
        // The left edge of a 0.6 wide panel, hence the 0.3 added for its centre. The twenty panels
        // run from -5.6 to 6.4, past both side walls, so no gap shows at the corners.
        const float x = -kHalfWidth - 1 + 0.6f * static_cast<float>(i);
        m.Box({0.6f, kHeight, 0.2f}, {x + 0.3f, kHeight / 2, kBackZ + 0.1f}, i % 2 ? kWallPanel : kWallPanelDark);
    }
    m.Box({2 * kHalfWidth + 2, 0.4f, 0.3f}, {0, 5.4f, kBackZ - 0.05f}, kBeam);
    m.Box({3.2f, 3.8f, 0.1f}, {0, 1.9f, kBackZ - 0.04f}, kDoor);
    // Slats from y 0.25 to 3.55 stay within the 3.8 high door and stand 0.05 in front of it.
    for (int i = 0; i < 12; ++i)
        m.Box({3.2f, 0.04f, 0.12f}, {0, 0.25f + 0.3f * static_cast<float>(i), kBackZ - 0.08f}, kDoorSlat);
    // The lintel's underside at 3.8 meets the top of the door, and its top at 4.1 is level with
    // the posts.
    m.Box({3.6f, 0.3f, 0.25f}, {0, 3.95f, kBackZ - 0.1f}, kBeam);
    for (const float x : {-1.75f, 1.75f}) m.Box({0.2f, 4.1f, 0.25f}, {x, 2.05f, kBackZ - 0.1f}, kBeam);
    // The side walls, seen only toward the back.
    for (const float side : {-1.0f, 1.0f}) {
        // Centred 0.1 outside kHalfWidth, so the inner face lies exactly on it. The ribs below are
        // centred on that face and stand 0.03 into the room.
        m.Box({0.2f, kHeight, kBackZ - kNearZ}, {side * (kHalfWidth + 0.1f), kHeight / 2, (kBackZ + kNearZ) / 2},
              kWallPanelDark);
        for (float z = kNearZ; z < kBackZ; z += 1.2f)
            m.Box({0.06f, kHeight, 0.5f}, {side * kHalfWidth, kHeight / 2, z}, kWallPanel);
    }
}

// A shelf rack against the back wall, its shelves stocked.
void AddRack(MeshParts& m, float x, int variant) {
    // The shelves are 1 deep, so this leaves 0.3 between their back edge and the wall.
    const float z = kBackZ - 0.8f;
    for (const float dx : {-1.1f, 1.1f})
        for (const float dz : {-0.45f, 0.45f}) m.Box({0.12f, 4.4f, 0.12f}, {x + dx, 2.2f, z + dz}, kRack);
    // Shelves at 0.35, 1.8 and 3.25 on uprights 4.4 high. A shelf's top is 0.04 above its y, which
    // is why the goods' offsets are half their height plus about that much.
    for (int level = 0; level < 3; ++level) {
        const float y = 0.35f + 1.45f * static_cast<float>(level);
        m.Box({2.35f, 0.08f, 1.0f}, {x, y, z}, kRackShelf);
        m.Box({2.35f, 0.12f, 0.06f}, {x, y, z - 0.5f}, kRack);
        // What stands on it, by shelf and rack.
        const int kind = (level + variant) % 3;
        // The variant shifts the order so the two racks differ: from the bottom up, variant 0
        // holds cartons, ammo boxes, jerrycans and variant 1 ammo boxes, jerrycans, cartons.
        if (kind == 0) {
            for (const float bx : {-0.6f, 0.1f, 0.75f}) {
                // The offset doubles as the turn, giving -12, 2 and 15 degrees, so the cartons
                // look set down by hand. The tape needs the same turn to stay on its carton.
                m.Box({0.6f, 0.5f, 0.6f}, {x + bx, y + 0.29f, z}, kCardboard, {0, bx * 20, 0});
                m.Box({0.62f, 0.06f, 0.14f}, {x + bx, y + 0.55f, z}, kTape, {0, bx * 20, 0});
            }
            // Its bottom is at y + 0.545, just on top of the cartons, which end at y + 0.54.
            m.Box({0.45f, 0.35f, 0.45f}, {x - 0.25f, y + 0.72f, z}, kCardboardDark, {0, 12, 0});
        } else if (kind == 1) {
            for (const float bx : {-0.55f, 0.55f}) {
                m.Box({0.9f, 0.35f, 0.4f}, {x + bx, y + 0.22f, z}, kAmmoBox);
                m.Box({0.3f, 0.05f, 0.1f}, {x + bx, y + 0.42f, z}, kBeam);
            }
        } else {
            for (const float bx : {-0.75f, -0.25f, 0.25f, 0.75f}) {
                m.Box({0.38f, 0.55f, 0.22f}, {x + bx, y + 0.32f, z}, kJerrycan);
                m.Box({0.1f, 0.08f, 0.06f}, {x + bx + 0.1f, y + 0.63f, z}, kBeam);
            }
        }
    }
}

// The point given is the bulb's centre. The rod fills the space from there to the ceiling: at
// height 6.4 it is 2.6 long, centred at 7.7.
void AddLamp(MeshParts& m, const Vec3& at) {
    m.Cylinder(0.03f, kHeight - at.y, {at.x, (kHeight + at.y) / 2, at.z}, kBeam, {}, 6);
    m.Cone(0.55f, 0.45f, {at.x, at.y + 0.2f, at.z}, kLampShade, {}, 12);
    m.Sphere(0.2f, {at.x, at.y, at.z}, kLampLight);
}

// Only x and z of the point count, since the barrels are placed on the floor by their own half
// height. The closest two stand about 0.885 apart and the rims are 0.88 across, so changed offsets
// can easily make them overlap.
void AddBarrels(MeshParts& m, const Vec3& at) {
    for (const Vec3& d : {Vec3{0, 0, 0}, Vec3{0.95f, 0, 0.35f}, Vec3{0.35f, 0, 1.0f}}) {
        const Vec3 c = at + d;
        m.Cylinder(0.42f, 1.3f, {c.x, 0.65f, c.z}, kBarrel, {}, 14);
        for (const float y : {0.2f, 0.65f, 1.1f}) m.Cylinder(0.44f, 0.06f, {c.x, y, c.z}, kBarrelRim, {}, 14);
    }
}

// A wooden pallet with a stack of boxes, near the camera at a side.
void AddPallet(MeshParts& m, const Vec3& at, float yaw) {
    // Layers are stacked by hand: runners up to 0.12, deck to 0.2, two boxes to 0.7 and the top
    // box from about there. Changing one height means moving what lies above it.
    for (const float dz : {-0.5f, 0.0f, 0.5f})
        m.Box({1.3f, 0.12f, 0.16f}, at + Vec3{0, 0.06f, dz}, kWoodDark, {0, yaw, 0});
    m.Box({1.3f, 0.08f, 1.3f}, at + Vec3{0, 0.16f, 0}, kWood, {0, yaw, 0});
    m.Box({0.6f, 0.5f, 0.55f}, at + Vec3{-0.3f, 0.45f, -0.25f}, kCardboard, {0, yaw, 0});
    m.Box({0.6f, 0.5f, 0.55f}, at + Vec3{0.32f, 0.45f, 0.25f}, kCardboardDark, {0, yaw + 8, 0});
    m.Box({0.5f, 0.45f, 0.5f}, at + Vec3{0, 0.93f, 0}, kCardboard, {0, yaw - 10, 0});
}

// The whole shell goes into one MeshParts and is emitted once as "Room". The crates are kept out
// of it because they must show and hide on their own.
void BuildRoomShell(Object& root) {
    MeshParts m;
    AddFloor(m);
    AddWalls(m);
    AddRack(m, -3.0f, 0);
    AddRack(m, 3.0f, 1);
    for (const float x : {-2.4f, 2.4f}) AddLamp(m, {x, 6.4f, -1.5f});
    AddLamp(m, {0, 6.8f, 2.5f});
    // Odds and ends in the near corners.
    AddBarrels(m, {-2.6f, 0, -11.4f});
    AddPallet(m, {2.55f, 0, -9.6f}, 24);
    m.Emit("Room", &root);
}

// ---- the crates and their prizes

MeshParts CrateModel() {
    // Modelled around its centre, not its base, so BuildCrate has to raise it by half its height.
    // The front is the -z side, toward the camera.
    const Vec3 s = kCrateSize;
    MeshParts m;
    m.Box(s, {}, kWood);
    // Boards along the edges, a brace across the front, metal corners and a stencil.
    const float hx = s.x / 2, hy = s.y / 2, hz = s.z / 2;
    // Boards 0.14 high centred 0.07 inside the edge end flush with the crate's top and bottom. The
    // extra 0.04 in length lets them overlap at the corners.
    for (const float y : {-hy + 0.07f, hy - 0.07f})
        for (const float z : {-hz, hz}) m.Box({s.x + 0.04f, 0.14f, 0.06f}, {0, y, z}, kWoodDark);
    for (const float x : {-hx, hx})
        for (const float z : {-hz, hz}) m.Box({0.06f, s.y + 0.02f, 0.14f}, {x, 0, z}, kWoodDark);
    for (const float y : {-hy + 0.07f, hy - 0.07f})
        for (const float x : {-hx, hx}) m.Box({0.06f, 0.14f, s.z + 0.04f}, {x, y, 0}, kWoodDark);
    m.Box({0.12f, s.y * 1.1f, 0.05f}, {0, 0, -hz - 0.02f}, kWoodLight, {0, 0, 41});
    m.Box({s.x + 0.04f, 0.06f, s.z + 0.04f}, {0, hy - 0.22f, 0}, kWoodLight);
    // Cubes centred on the eight corners, so they stick out 0.08 beyond the box and cover the
    // board ends.
    for (const float x : {-hx, hx})
        for (const float y : {-hy, hy})
            for (const float z : {-hz, hz}) m.Box({0.16f, 0.16f, 0.16f}, {x, y, z}, kCrateMetal);
    // The lid's planks and a painted mark on the front.
    for (const float x : {-0.42f, 0.0f, 0.42f}) m.Box({0.36f, 0.04f, s.z - 0.1f}, {x, hy + 0.01f, 0}, kWoodLight);
    // Two crossed bars make a plus. They reach 0.05 out from the front and the brace 0.045, so the
    // mark stays visible where they come close.
    m.Box({0.34f, 0.1f, 0.02f}, {-0.35f, 0.12f, -hz - 0.04f}, kStencil);
    m.Box({0.1f, 0.34f, 0.02f}, {-0.35f, 0.12f, -hz - 0.04f}, kStencil);
    return m;
}

// A stack of n coins standing at (x, z) on the prize's floor.
void AddCoins(MeshParts& m, float x, float z, int n, float radius = 0.26f) {
    // Coin i is centred at (i + 0.5) thicknesses, so the stack starts at 0 and is n * 0.075 high:
    // five coins reach 0.375.
    constexpr float kThick = 0.075f;
    for (int i = 0; i < n; ++i) {
        // Cycles through -0.015, 0 and 0.015, making the stack slightly uneven but the same on
        // each build.
        const float wobble = (i % 3 - 1) * 0.015f;
        m.Cylinder(radius, kThick, {x + wobble, kThick * (static_cast<float>(i) + 0.5f), z - wobble},
                   i % 2 ? kCoinEdge : kCoin, {}, 14);
    }
}

// A banded bundle of notes, its bottom at y, turned by yaw.
void AddBundle(MeshParts& m, const Vec3& at, float yaw) {
    // The 0.2 height is what PrizeModel counts on when it puts upper layers at y 0.2 and 0.4, so
    // the two must change together.
    constexpr Vec3 kSize{0.95f, 0.2f, 0.46f};
    m.Box(kSize, at + Vec3{0, kSize.y / 2, 0}, kCash, {0, yaw, 0});
    m.Box({kSize.x + 0.01f, 0.03f, kSize.z + 0.01f}, at + Vec3{0, kSize.y * 0.25f, 0}, kCashDark, {0, yaw, 0});
    // Slightly larger than the bundle in height and depth, so the band wraps over the notes
    // instead of sharing their faces.
    m.Box({0.22f, kSize.y + 0.02f, kSize.z + 0.02f}, at + Vec3{0, kSize.y / 2, 0}, kCashBand, {0, yaw, 0});
}

// The prize model of reward id: coin stacks for the small prizes and cash
// bundles for the larger, growing with the gold it pays (ids 0, 1, 2, 3, 5, 4).
MeshParts PrizeModel(int id) {
    // An id without its own case falls to the default and gets the largest prize, so a new reward
    // id needs a case here.
    MeshParts m;
    switch (id) {
        case 0:
            AddCoins(m, 0, 0, 5);
            break;
        case 1:
            AddCoins(m, -0.22f, 0, 7);
            AddCoins(m, 0.26f, 0.05f, 4);
            break;
        case 2:
            AddCoins(m, -0.32f, 0.05f, 6);
            AddCoins(m, 0.18f, -0.12f, 9);
            AddCoins(m, 0.28f, 0.36f, 4);
            break;
        case 3:
            AddBundle(m, {0, 0, 0}, 0);
            AddBundle(m, {0.02f, 0.2f, 0}, 6);
            break;
        case 5:
            AddBundle(m, {-0.05f, 0, -0.15f}, 0);
            AddBundle(m, {0.05f, 0, 0.35f}, -5);
            // Laid nearly crosswise over the gap between the two bundles below, so it rests on
            // both.
            AddBundle(m, {0, 0.2f, 0.1f}, 84);
            break;
        default:  // 4, the largest
            AddBundle(m, {-0.05f, 0, -0.2f}, 0);
            AddBundle(m, {0.05f, 0, 0.3f}, 4);
            AddBundle(m, {0, 0.2f, -0.15f}, -6);
            AddBundle(m, {0.02f, 0.2f, 0.3f}, 3);
            AddBundle(m, {0, 0.4f, 0.05f}, 88);
            AddCoins(m, 0.62f, -0.35f, 5, 0.2f);
            break;
    }
    return m;
}

// A burst of sparks at a crate, stopped until its crate opens.
ParticleSystem* Sparks(const char* name, Object& crate, bool best) {
    // A child of the crate's node and not of its model, so hiding the model doesn't hide the
    // sparks.
    auto* p = Object::Create(name, &crate)->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = best ? 0.8f : 0.25f;
    // With the durations above this comes to about 336 particles for the best prize against 40 for
    // a normal one.
    p->rateOverTime = best ? 420 : 160;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.5f;
    p->startSpeed = best ? ParticleSystem::Range{3, 7} : ParticleSystem::Range{1.5f, 3.5f};
    p->startSize = best ? ParticleSystem::Range{0.18f, 0.42f} : ParticleSystem::Range{0.08f, 0.18f};
    p->startLifetime = best ? ParticleSystem::Range{1, 1.8f} : ParticleSystem::Range{0.5f, 0.9f};
    p->startColor = best ? Hex(0xFFF3B0) : Hex(0xE8D2A6);
    // Both end colours have zero alpha, so sparks fade out. The best ones also shrink to 0.4 of
    // their size, while the normal ones swell to 1.6 like dust.
    p->endColor = best ? Hex(0xFFB400, 0) : Hex(0x8F6C45, 0);
    p->endSizeScale = best ? 0.4f : 1.6f;
    p->gravityModifier = best ? 0.35f : 0.1f;
    return p;
}

// The index must lie in 0 to kCrates - 1, as it is used unchecked on both the spots and the yaws.
StorageItem* BuildCrate(Object& root, int index) {
    const Vec3 spot = kCrateSpots[index];
    Object* o = kit::Node(("Crate" + std::to_string(index)).c_str(), &root, spot + Vec3{0, kCrateSize.y / 2, 0},
                          {0, kCrateYaw[index], 0});
    auto* item = o->AddComponent<StorageItem>();
    // The model and the prize holder are siblings, so the crate can vanish while its prize stays
    // in view.
    item->crate = &CrateModel().Emit("CrateModel", o)->object();
    // Takes back the half-height lift of the crate's node, so y 0 in a prize model is the room's
    // floor.
    Object* prizes = kit::Node("ChestRewardObj", o, {0, -kCrateSize.y / 2, 0});
    prizes->transform().SetLocalScale(Vec3::One() * 1.3f);
    for (int id = 0; id < ChestBtn::kRewardIds; ++id) {
        PrizeModel(id).Emit(("Prize" + std::to_string(id)).c_str(), prizes);
        // Relies on Emit having just added its object as the last child. The children therefore
        // stand in id order, child 3 being prize 3.
        prizes->children().back()->SetActive(false);
    }
    // Showing a prize takes two switches, this holder and the one child wanted.
    prizes->SetActive(false);
    item->chestRewardObj = prizes;
    item->particleNormal = Sparks("ParticleNormal", *o, false);
    item->particleBest = Sparks("ParticleBest", *o, true);
    return item;
}

// ---- the screen (scene units)

// A label at scale `scale`, em times the game's body text high and `width` scene units wide.
Text* ScreenText(const char* name, Object* parent, float scale, float em, float width, const Color& color) {
    // Dividing by the scale cancels the scale set below, so em gives the same height on screen
    // whatever scale is passed. The box is 1.4 font sizes high to leave room for one line.
    const float font = kit::kBodyTextSize * em / (scale * kit::kCanvasUnitsPerSceneUnit);
    Text* t = kit::Label(name, parent, "", font, {width / scale, font * 1.4f}, color);
    t->transform().SetLocalScale(Vec3::One() * scale);
    return t;
}

// For texts that don't change: the key fills them in. Texts set by code use ScreenText directly.
Text* LocalizedText(const char* name, Object* parent, const char* key, float em, float width, const Color& color) {
    Text* t = ScreenText(name, parent, kit::kTextScale, em, width, color);
    t->object().AddComponent<FastLocalize>()->key = key;
    return t;
}

// The picture of reward id's prize for the best-prize sign: coins or notes, more for more.
void PrizePicture(Object* parent, int id, float size) {
    Object* o = Object::Create(("Best" + std::to_string(id)).c_str(), parent);
    // Indexed by reward id. The last two are out of size order because id 4 is a larger prize than
    // id 5.
    const int counts[ChestBtn::kRewardIds] = {1, 2, 3, 1, 3, 2};  // stacks or bundles
    const int n = counts[id];
    if (id <= 2) {
        for (int s = 0; s < n; ++s) {
            // Centres the row of stacks: two stand at -0.16 and 0.16, three at -0.32, 0 and 0.32.
            const float x = (static_cast<float>(s) - (n - 1) / 2.0f) * 0.32f;
            // Even stacks get four coins and odd ones three. Later coins are drawn over earlier
            // ones, so a stack is built from the bottom up.
            for (int c = 0; c < 4 - s % 2; ++c)
                kit::Piece(o, size, Image::Shape::Circle, c % 2 ? kCoinEdge : kCoin, x, -0.25f + 0.14f * c, 0.34f,
                           0.16f);
        }
        return;
    }
    // Gives 1, 3 and 2 bundles for ids 3, 4 and 5, following the size order of the 3D prizes.
    const int bundles = id == 3 ? 1 : id == 5 ? 2 : 3;
    for (int b = 0; b < bundles; ++b) {
        // Steps by the bundle's own height of 0.2, so they sit directly on each other, at -0.22,
        // -0.02 and 0.18.
        const float y = -0.22f + 0.2f * static_cast<float>(b);
        const float x = b % 2 ? 0.06f : -0.04f;
        kit::Piece(o, size, Image::Shape::RoundedRectangle, kCash, x, y, 0.8f, 0.2f, 0, 0.2f);
        kit::Piece(o, size, Image::Shape::Rectangle, kCashBand, x, y, 0.16f, 0.22f);
    }
}

void BuildBestSign(StorageUI& screen, Object* units) {
    Image* panel = kit::Panel("BestPanel", units, {0.72f, 0.12f}, kit::palette::kPanel, {0, 0.45f});
    panel->raycastTarget = false;
    Object* best = Object::Create("StorageBest", &panel->object());
    best->transform().SetLocalPosition({-0.28f, 0, 0});
    // The pictures share one spot, in id order, and the screen gets only their holder, so the
    // child index is the reward id.
    for (int id = 0; id < ChestBtn::kRewardIds; ++id) PrizePicture(best, id, 0.1f);
    screen.storageBest = best;
    Text* title = LocalizedText("BestTitle", &panel->object(), "bestPrize", 0.8f, 0.34f, kit::palette::kText);
    // Picture, title and value share a panel 0.72 wide. The title spans -0.19 to 0.15 and the
    // value 0.16 to 0.34, so widening either makes them collide.
    title->transform().SetLocalPosition({-0.02f, 0, 0});
    Text* value = ScreenText("BestValueTxt", &panel->object(), kit::kTextScale, 1.3f, 0.18f, kit::palette::kGold);
    value->text = "$" + std::to_string(ChestBtn::kBestPrize);
    value->transform().SetLocalPosition({0.25f, 0, 0});
    screen.bestValueTxt = value;
}

// Crate i's button: the press area over its crate, the advert sign at its
// corner and the prize's label, on a dark pill so it reads over the room.
ChestBtn* BuildChestButton(Object* holder, int i) {
    // The first half of the indices is the back row, as in kCrateSpots. Those crates look smaller
    // from the camera, so their press areas are smaller too.
    const bool back = i < Storage3D::kCrates / 2;
    const Vec2 size = back ? Vec2{0.2f, 0.15f} : Vec2{0.24f, 0.19f};
    Object* o = Object::Create(("ChestBtn" + std::to_string(i)).c_str(), holder);
    auto* chest = o->AddComponent<ChestBtn>();
    // The chest buttons share one buttonID, so this index is what tells them apart and ties each
    // to its crate.
    chest->rawID = i;
    // Fully transparent, but still a raycast target, so the crate itself seems to be pressed.
    Image* hit = kit::Panel("ChestHit", o, size, Color{1, 1, 1, 0});
    hit->object().AddComponent<ButtonCore>()->buttonID = "storageChest";
    chest->chestHit = &hit->object();

    Image* sign = kit::Panel("RewardIcon", o, {0.07f, 0.07f}, kit::palette::kAdvert, {size.x / 2 - 0.01f, size.y / 2});
    sign->shape = Image::Shape::Circle;
    sign->raycastTarget = false;
    Object* play = kit::MakeIcon(kit::Icon::Play, &sign->object(), 0.035f, kit::palette::kText);
    play->transform().SetLocalPosition({0.004f, 0, 0});
    sign->object().SetActive(false);
    chest->rewardIcon = &sign->object();

    // Pill and text sit on the same object, so one SetActive shows both and the size set through
    // the text's rect serves the pill too.
    Object* label = Object::Create("RewardTxt", o);
    auto* pill = label->AddComponent<Image>();
    pill->shape = Image::Shape::RoundedRectangle;
    pill->color = kit::palette::kPanel;
    pill->raycastTarget = false;
    constexpr float kScale = kit::kTextScale;
    auto* text = label->AddComponent<Text>();
    // The same sum as in ScreenText, written out here because the text joins an object that
    // already has its pill.
    text->fontSize = kit::kBodyTextSize * 1.2f / (kScale * kit::kCanvasUnitsPerSceneUnit);
    text->fontSizeMin = text->fontSize * 0.6f;
    text->color = kit::palette::kGold;
    text->rect().size = {0.17f / kScale, 0.065f / kScale};
    // Lengths on this object are divided by kScale because its transform multiplies them again:
    // the corner ends up 0.03 scene units.
    pill->cornerRadius = 0.03f / kScale;
    label->transform().SetLocalScale(Vec3::One() * kScale);
    label->SetActive(false);
    chest->rewardTxt = text;
    return chest;
}

}  // namespace

// Widgets are added from back to front, so the cover must stay last to lie over the prompt, sign
// and buttons. The screen is switched off before it is handed to Core.
void BuildStorage(MainSceneLayers& scene) {
    auto* screen = kit::Part<StorageUI>(&scene.screens);
    Object* units = kit::SceneRoot("Units", &screen->object());

    // Built at the scale the pulse starts from, so the text doesn't jump in size when pulsing
    // begins.
    Text* prompt = ScreenText("ChooseTxt", units, StorageUI::kPulse.from, 1.7f, 0.92f, kit::palette::kText);
    prompt->transform().SetLocalPosition({0, 0.6f, 0});
    screen->chooseTxt = prompt;
    BuildBestSign(*screen, units);

    Object* holder = Object::Create("ChestBtnHolder", units);
    // Buttons are added in crate order and the screen is given only their holder, so child i is
    // the button of crate i.
    for (int i = 0; i < Storage3D::kCrates; ++i) BuildChestButton(holder, i);
    screen->chestBtnHolder = holder;

    ButtonCore* decline =
        kit::Button("NoThanksBtn", units, "storageNoThanks", {0.5f, 0.11f}, kit::palette::kButtonQuiet);
    decline->transform().SetLocalPosition({0, -0.45f, 0});
    kit::Caption(&decline->object(), "", 0.045f)->object().AddComponent<FastLocalize>()->key = "noThanks";
    // Starts hidden even when the screen itself is switched on, so it has to be shown separately.
    decline->object().SetActive(false);
    screen->noThanksBtn = &decline->object();

    // Over the rest: the fade from the road into the room, letting presses through.
    Image* cover = kit::Cover("Cover", &screen->object(), Hex(0x242626), false);
    cover->object().SetActive(false);
    screen->cover = cover;

    screen->object().SetActive(false);
    scene.core.storageShop = screen;
}

// Unlike the screen, the room is returned active, with its crates closed, prizes hidden and sparks
// stopped.
Object* BuildStorageShop(Object& holder) {
    Object* root = Object::Create("StorageShop", &holder);
    auto* room = root->AddComponent<Storage3D>();
    BuildRoomShell(*root);
    // Fills storageItems in index order, so item i is the crate that the button with rawID i
    // covers.
    for (int i = 0; i < Storage3D::kCrates; ++i) room->storageItems.emplace_back(BuildCrate(*root, i));
    return root;
}

}  // namespace ravel::content::loot
