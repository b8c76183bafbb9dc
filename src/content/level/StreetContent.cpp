#include "content/level/StreetContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/kit/MeshParts.h"
#include "content/kit/Palette.h"
#include "content/level/StreetLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/controller/Core.h"
#include "game/level/Runner_Chunk.h"
#include "game/level/Runner_SceneManager.h"

namespace ravel::content::level {

using game::Runner_Chunk;
using game::Runner_SceneManager;
using kit::Hex;
using kit::MeshParts;

namespace {

// A piece's own axes: x across the road (+x is the left of the road as the street
// camera sees it, the "ClearSide"), y up from the road's top, z along the road,
// the piece spanning z -30 .. 30.
constexpr float kHalfLength = Runner_SceneManager::chunkSize / 2;
constexpr float kRoadHalfWidth = 5.6f;  // every lane zombies use, with a margin
constexpr float kKerbWidth = 0.35f;
constexpr float kFacade = 14.8f;  // the building line: window zombies jump from just inside it
constexpr float kPavementTop = 0.22f;
constexpr int kPieceCount = 4;  // enough to cover the view and the stretch behind the camera

// The street's colours.
constexpr Color kAsphalt = Hex(0x3B4049);
constexpr Color kAsphaltPatch = Hex(0x31353D);
constexpr Color kLinePaint = Hex(0xF3EBD3);
constexpr Color kKerb = Hex(0xC9C6BE);
constexpr Color kPavement = Hex(0xA7A39B);
constexpr Color kPavingJoint = Hex(0x8E8A83);
constexpr Color kBlood = Hex(0x7A1620);
constexpr Color kGlass = Hex(0x2E4057);
constexpr Color kGlassLit = Hex(0xF6D57A);
constexpr Color kSill = Hex(0xEDE6D6);
constexpr Color kRoofTrim = Hex(0x5B5552);
constexpr Color kMetal = Hex(0x7F8C8D);
constexpr Color kDarkMetal = Hex(0x3D4447);
constexpr Color kTrunk = Hex(0x6B4A2F);
constexpr Color kLeaves[] = {Hex(0x5FA84A), Hex(0x4C9A5B), Hex(0x7DBB4B)};
constexpr Color kLampLight = Hex(0xFFF1B5);
constexpr Color kWalls[] = {Hex(0xE07A5F), Hex(0xF2CC8F), Hex(0x81B29A), Hex(0x6EC1E4), Hex(0xF4A261),
                            Hex(0xE9C46A), Hex(0xB5838D), Hex(0xA8DADC), Hex(0xFFB4A2), Hex(0x9A8BC8)};
constexpr Color kAwnings[] = {Hex(0xD62828), Hex(0x2A9D8F), Hex(0xF77F00), Hex(0x3A86FF)};
constexpr Color kWrecks[] = {Hex(0x4A6FA5), Hex(0xC0392B), Hex(0xE1C16E)};
constexpr Color kCloud = Hex(0xFFFFFF);
constexpr Color kSkyWall = Hex(0xBFE3F2);
constexpr Color kSkyline = Hex(0x9FB8C8);

// The same picture every time: a piece's variety comes from its number.
class Dice {
public:
    explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
    float Next() {  // [0, 1)
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_ % 10000u) / 10000.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
    int Pick(int n) { return static_cast<int>(Next() * static_cast<float>(n)) % n; }

private:
    uint32_t s_;
};

// ---- the road

void AddRoad(Object& piece, Dice& dice) {
    MeshParts m;
    m.Box({2 * kRoadHalfWidth, 0.5f, 2 * kHalfLength}, {0, -0.25f, 0}, kAsphalt);
    // Dashes every 7.5 units tile from piece to piece; the flicker of them going by
    // is what tells the eye the vehicle drives.
    for (int i = 0; i < 8; ++i) {
        const float z = -kHalfLength + 3.75f + 7.5f * static_cast<float>(i);
        m.Box({0.28f, 0.02f, 3.2f}, {0, 0.01f, z}, kLinePaint);
    }
    for (float side : {-1.0f, 1.0f}) {
        m.Box({0.2f, 0.02f, 2 * kHalfLength}, {side * (kRoadHalfWidth - 0.45f), 0.01f, 0}, kLinePaint);
        // Kerb stones and the pavement with its joints.
        const float kerbX = side * (kRoadHalfWidth + kKerbWidth / 2);
        m.Box({kKerbWidth, 0.3f, 2 * kHalfLength}, {kerbX, 0.15f - 0.04f, 0}, kKerb);
        const float paveWidth = kFacade - kRoadHalfWidth - kKerbWidth;
        const float paveX = side * (kRoadHalfWidth + kKerbWidth + paveWidth / 2);
        m.Box({paveWidth, kPavementTop, 2 * kHalfLength}, {paveX, kPavementTop / 2, 0}, kPavement);
        for (int j = 0; j < 20; ++j)
            m.Box({paveWidth, 0.02f, 0.08f}, {paveX, kPavementTop, -kHalfLength + 1.5f + 3.0f * static_cast<float>(j)},
                  kPavingJoint);
    }
    // Patches, a manhole and the stains of what happened here.
    for (int i = 0; i < 3; ++i)
        m.Box({dice.Range(1.5f, 3.5f), 0.015f, dice.Range(1.5f, 4)},
              {dice.Range(-3.5f, 3.5f), 0.005f, dice.Range(-kHalfLength + 3, kHalfLength - 3)}, kAsphaltPatch,
              {0, dice.Range(0, 90), 0});
    m.Cylinder(0.6f, 0.03f, {dice.Range(-3, 3), 0.01f, dice.Range(-20, 20)}, kDarkMetal, {}, 10);
    for (int i = 0; i < 2; ++i) {
        const Vec3 at{dice.Range(-4, 4), 0.012f, dice.Range(-kHalfLength + 4, kHalfLength - 4)};
        m.Box({dice.Range(0.8f, 1.6f), 0.012f, dice.Range(0.6f, 1.2f)}, at, kBlood, {0, dice.Range(0, 90), 0});
        m.Box({0.4f, 0.012f, 0.35f}, at + Vec3{dice.Range(-1.2f, 1.2f), 0, dice.Range(-1.2f, 1.2f)}, kBlood);
    }

    m.Emit("Road", &piece);
}

// ---- buildings

// One building with its front to the road on the given side (+1 left, -1 right),
// centred at z along the road.
void AddBuilding(MeshParts& m, Object& colliders, float side, float z, float width, float height, Dice& dice) {
    const float depth = 12;
    const Color wall = kWalls[dice.Pick(10)];
    const float out = side;  // away from the road
    const float front = side * kFacade;
    m.Box({depth, height, width}, {side * (kFacade + depth / 2), height / 2, z}, wall);
    // A cornice along the top and a parapet.
    m.Box({depth + 0.3f, 0.5f, width + 0.2f}, {side * (kFacade + depth / 2) - out * 0.15f, height + 0.25f, z},
          kRoofTrim);

    // The ground floor: a shop with an awning, a door, or a garage.
    const int ground = dice.Pick(3);
    if (ground == 0) {
        const Color awning = kAwnings[dice.Pick(4)];
        m.Box({0.12f, 2.2f, width - 2.4f}, {front - out * 0.06f, 1.5f, z}, kGlass);
        m.Box({1.6f, 0.18f, width - 1.6f}, {front - out * 0.8f, 3.1f, z}, awning, {0, 0, side * -12});
        m.Box({0.14f, 0.5f, width - 1.6f}, {front - out * 1.55f, 2.85f, z}, awning);
    } else if (ground == 1) {
        m.Box({0.14f, 2.4f, 1.4f}, {front - out * 0.07f, 1.2f, z}, Hex(0x6D4C41));
        m.Box({0.5f, 0.2f, 2.0f}, {front - out * 0.25f, 2.6f, z}, kSill);
    } else {
        m.Box({0.12f, 2.6f, std::fmin(5.0f, width - 2)}, {front - out * 0.06f, 1.3f, z}, kMetal);
        for (int k = 0; k < 4; ++k)
            m.Box({0.16f, 0.06f, std::fmin(5.0f, width - 2)}, {front - out * 0.08f, 0.4f + 0.6f * k, z}, kDarkMetal);
    }

    // Rows of windows, a few lit.
    const int columns = std::max(1, static_cast<int>((width - 1.5f) / 2.6f));
    const float pitch = (width - 1.5f) / static_cast<float>(columns);
    for (float y = 4.6f; y < height - 1.2f; y += 3.1f)
        for (int c = 0; c < columns; ++c) {
            const float wz = z - (width - 1.5f) / 2 + pitch * (static_cast<float>(c) + 0.5f);
            const bool lit = dice.Next() < 0.18f;
            const bool broken = !lit && dice.Next() < 0.12f;
            m.Box({0.14f, 1.7f, 1.3f}, {front - out * 0.05f, y, wz}, lit ? kGlassLit : broken ? Hex(0x151A22) : kGlass);
            m.Box({0.36f, 0.14f, 1.6f}, {front - out * 0.18f, y - 0.92f, wz}, kSill);
        }

    // Something on the roof.
    const float roofY = height + 0.5f;
    const float roofX = side * (kFacade + depth / 2);
    const int roof = dice.Pick(3);
    if (roof == 0) {
        m.Cylinder(1.3f, 2.2f, {roofX, roofY + 2.4f, z}, Hex(0x8D6E63), {}, 10);
        m.Cone(1.5f, 0.9f, {roofX, roofY + 3.95f, z}, Hex(0x5D4037), {}, 10);
        for (float dx : {-0.8f, 0.8f}) m.Box({0.15f, 1.3f, 0.15f}, {roofX + dx, roofY + 0.65f, z}, kDarkMetal);
    } else if (roof == 1) {
        m.Box({2.2f, 1.1f, 1.8f}, {roofX + side * 1.5f, roofY + 0.55f, z + dice.Range(-2, 2)}, kMetal);
    } else {
        m.Box({0.12f, 3.5f, 0.12f}, {roofX, roofY + 1.75f, z}, kDarkMetal);
    }

    // A solid block, hittable by shots (impact marks) and gore.
    Object* block = Object::Create("Block", &colliders);
    block->SetLayer(Runner_Chunk::kBuildingLayer);
    auto* box = block->AddComponent<BoxCollider>();
    box->centre = {side * (kFacade + depth / 2), height / 2, z};
    box->size = {depth, height, width};
}

void AddBuildings(Object& piece, float side, const char* name, std::string_view tag, Dice& dice) {
    Object* group = Object::Create(name, &piece);
    group->tag = std::string(tag);
    group->SetLayer(Runner_Chunk::kBuildingLayer);
    MeshParts m;
    // Fronts of 10 to 20 units, filling the piece's length with a small gap each.
    float z = -kHalfLength;
    while (z < kHalfLength - 0.5f) {
        float width = dice.Range(10, 20);
        if (kHalfLength - (z + width) < 8) width = kHalfLength - z;
        AddBuilding(m, *group, side, z + width / 2, width - 0.3f, dice.Range(9, 24), dice);
        z += width;
    }
    m.EmitOn(*group);
}

// ---- side decorations: lamps, trees, hydrants, a wreck now and then

void AddLamp(MeshParts& m, float side, float z) {
    const float x = side * (kRoadHalfWidth + 1.0f);
    m.Cylinder(0.12f, 6.5f, {x, 3.25f, z}, kDarkMetal, {}, 8);
    m.Box({1.8f, 0.12f, 0.12f}, {x - side * 0.85f, 6.45f, z}, kDarkMetal);
    m.Box({0.7f, 0.22f, 0.45f}, {x - side * 1.65f, 6.3f, z}, kLampLight);
}

void AddTree(MeshParts& m, float side, float z, Dice& dice) {
    const float x = side * dice.Range(9.0f, 10.5f);
    const float h = dice.Range(2.2f, 3.2f);
    m.Cylinder(0.22f, h, {x, h / 2, z}, kTrunk, {}, 6);
    const Color leaves = kLeaves[dice.Pick(3)];
    m.Sphere(1.6f, {x, h + 1.1f, z}, leaves, {1, 1.15f, 1});
    m.Sphere(1.1f, {x + 0.5f, h + 2.1f, z - 0.4f}, Color{leaves.r * 0.9f, leaves.g * 0.9f, leaves.b * 0.9f, 1});
    m.Box({1.4f, 0.25f, 1.4f}, {x, kPavementTop + 0.1f, z}, Hex(0x6E6A63));
}

void AddWreck(MeshParts& m, float side, float z, Dice& dice) {
    const float x = side * (kRoadHalfWidth + 2.0f);
    const Color paint = kWrecks[dice.Pick(3)];
    const float yaw = dice.Range(-12, 12);
    m.Box({2.0f, 0.9f, 4.2f}, {x, 0.85f, z}, paint, {0, yaw, side * 4});
    m.Box({1.7f, 0.7f, 2.1f}, {x, 1.6f, z - 0.3f}, Hex(0x2B2F36), {0, yaw, side * 4});
    for (float dz : {-1.4f, 1.4f})
        for (float dx : {-1.0f, 1.0f}) m.Cylinder(0.42f, 0.3f, {x + dx, 0.42f, z + dz}, Hex(0x15161A), {0, 0, 90}, 8);
}

// Striped road barriers, cones and crates: what was left when the town fell.
void AddBarrier(MeshParts& m, float side, float z) {
    const float x = side * (kRoadHalfWidth + 1.9f);
    for (float dz : {-1.1f, 1.1f}) m.Box({0.12f, 1.0f, 0.12f}, {x, 0.5f + kPavementTop, z + dz}, kDarkMetal);
    for (int i = 0; i < 5; ++i)
        m.Box({0.16f, 0.45f, 0.56f}, {x, 1.0f + kPavementTop, z - 1.12f + 0.56f * static_cast<float>(i)},
              i % 2 ? kLinePaint : Hex(0xE63946));
}

void AddCone(MeshParts& m, const Vec3& at) {
    m.Box({0.6f, 0.06f, 0.6f}, at + Vec3{0, 0.03f, 0}, Hex(0x2B2D31));
    m.Cone(0.24f, 0.8f, at + Vec3{0, 0.44f, 0}, Hex(0xF77F00), {}, 8);
}

void AddCrates(MeshParts& m, float side, float z, Dice& dice) {
    const float x = side * (kFacade - 1.2f);
    m.Box({1.1f, 1.1f, 1.1f}, {x, 0.55f + kPavementTop, z}, Hex(0xB08040), {0, dice.Range(-20, 20), 0});
    m.Box({0.9f, 0.9f, 0.9f}, {x, 1.55f + kPavementTop, z + 0.1f}, Hex(0x9C6B35), {0, dice.Range(-30, 30), 0});
    m.Box({0.9f, 0.9f, 0.9f}, {x - side * 0.2f, 0.45f + kPavementTop, z + 1.3f}, Hex(0xA87538));
}

void AddSide(Object& piece, float side, const char* name, std::string_view tag, Dice& dice) {
    Object* group = Object::Create(name, &piece);
    group->tag = std::string(tag);
    MeshParts m;
    for (float z : {-22.5f, -7.5f, 7.5f, 22.5f}) AddLamp(m, side, z);
    for (float z : {-15.0f, 0.0f, 15.0f, 29.0f})
        if (dice.Next() < 0.75f) AddTree(m, side, z + dice.Range(-2, 2), dice);
    if (dice.Next() < 0.5f) AddWreck(m, side, dice.Range(-24, 24), dice);
    if (dice.Next() < 0.6f) AddBarrier(m, side, dice.Range(-26, 26));
    for (int i = 0; i < 2; ++i)
        if (dice.Next() < 0.6f)
            AddCone(m,
                    {side * dice.Range(kRoadHalfWidth + 0.8f, kRoadHalfWidth + 3), kPavementTop, dice.Range(-28, 28)});
    if (dice.Next() < 0.6f) AddCrates(m, side, dice.Range(-26, 26), dice);
    // A hydrant, a bin and a bench.
    const float curb = side * (kRoadHalfWidth + 0.6f);
    m.Cylinder(0.22f, 0.8f, {curb, 0.4f + kPavementTop, dice.Range(-28, 28)}, Hex(0xD62828), {}, 8);
    const float binZ = dice.Range(-28, 28);
    m.Cylinder(0.35f, 1.0f, {side * (kFacade - 0.6f), 0.5f + kPavementTop, binZ}, Hex(0x2F6F4F), {}, 8);
    m.Box({0.7f, 0.1f, 2.2f}, {side * (kFacade - 0.8f), 0.65f, binZ + 3}, Hex(0x8D6E63));
    m.EmitOn(*group);
}

// ---- the sky backdrop, shown on the screens that look across the street

void AddSky(Object& piece, Runner_Chunk& chunk, Dice& dice) {
    Object* sky = Object::Create("Sky", &piece);
    MeshParts m;
    // Behind the right-hand buildings: a far skyline against a pale wall, and clouds.
    m.Box({1, 90, 2 * kHalfLength}, {-78, 40, 0}, kSkyWall);
    float z = -kHalfLength;
    while (z < kHalfLength) {
        const float w = dice.Range(5, 11), h = dice.Range(14, 38);
        m.Box({6, h, w}, {-72, h / 2, z + w / 2}, kSkyline);
        z += w + dice.Range(0, 2);
    }
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{dice.Range(-64, -40), dice.Range(30, 44), dice.Range(-22, 22)};
        m.Sphere(4.5f, at, kCloud, {1.6f, 0.6f, 1.2f});
        m.Sphere(3.2f, at + Vec3{0, 1.6f, 3.5f}, kCloud, {1.4f, 0.7f, 1.1f});
        m.Sphere(3.0f, at + Vec3{0, 0.8f, -4.0f}, kCloud, {1.4f, 0.6f, 1.1f});
    }
    m.EmitOn(*sky);
    sky->SetActive(false);  // the street itself shows its fog instead
    chunk.skyBkgd = sky;
}

Object* BuildPiece(Object& holder, const std::string& name, int variant) {
    Object* piece = Object::Create(name, &holder);
    // The piece's volume that sticks riders to it; the aim ray looks through it.
    piece->SetLayer(PhysicsWorld::kIgnoreRaycastLayer);
    auto* chunk = piece->AddComponent<Runner_Chunk>();
    auto* body = piece->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* volume = piece->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    // A hair shorter than the piece, so neighbours never overlap.
    volume->centre = {0, 3, 0};
    volume->size = {2 * kFacade, 6, 2 * kHalfLength - 0.4f};

    Dice dice(static_cast<uint32_t>(variant) + 1);
    AddRoad(*piece, dice);
    auto* ground = piece->Find("Road")->AddComponent<BoxCollider>();
    ground->centre = {0, -0.25f, 0};
    ground->size = {2 * kFacade, 0.5f, 2 * kHalfLength};
    AddBuildings(*piece, 1, "BuildingsLeft", Runner_Chunk::kClearSideTag, dice);
    AddBuildings(*piece, -1, "BuildingsRight", Runner_Chunk::kClearSideRightTag, dice);
    AddSide(*piece, 1, "SideLeft", Runner_Chunk::kClearSideTag, dice);
    AddSide(*piece, -1, "SideRight", Runner_Chunk::kClearSideRightTag, dice);
    AddSky(*piece, *chunk, dice);
    return piece;
}

}  // namespace

const std::vector<std::string>& StreetChunkNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kPieceCount; ++i) out.push_back("StreetChunk_" + std::to_string(i));
        return out;
    }();
    return names;
}

void RegisterStreetTemplates() {
    const auto& names = StreetChunkNames();
    for (size_t i = 0; i < names.size(); ++i)
        Templates::Register(
            names[i], [name = names[i], i](Object& holder) { return BuildPiece(holder, name, static_cast<int>(i)); });
}

Runner_SceneManager* AddStreetScenery(Object& parent) {
    Object* holder = Object::Create("StreetScenery", &parent);
    holder->transform().SetLocalPosition(kSceneryPosition);
    holder->transform().SetLocalEulerAngles(kSceneryRotation);
    // The pieces are laid when the manager wakes: give it their names first.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<Runner_SceneManager>();
    manager->chunks = StreetChunkNames();
    holder->SetActive(true);
    return manager;
}

void BuildStreetScenery(MainSceneLayers& scene) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = kStreetSky;
    RenderSettings::fogStartDistance = kFogStart;
    RenderSettings::fogEndDistance = kFogEnd;
    RenderSettings::blobShadowGroundHeight = kStreetRootPosition.y + kRoadY;
    if (Camera* camera = scene.core.mainCamera) camera->backgroundColor = kStreetSky;
    scene.core.sceneManager = AddStreetScenery(scene.main);
}

}  // namespace ravel::content::level
