/*
 * Builds the visuals of a grenade blast and the HUD button that throws one. The debris, burst and
 * scorch builders each hang ready-made objects under the parent they are given and hand them back
 * idle: the debris and the scorch mark are inactive, and the particles wait to be played. Their
 * meshes carry colour per vertex and are drawn with white materials, so a material's colour acts
 * as a tint. The button is instead stored in the scene's core, hidden, with its layers stacked in
 * creation order.
 */
#include "content/combat/GrenadeContent.h"

#include <memory>

#include "content/kit/Icons.h"
#include "content/kit/Widgets.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/combat/Grenade.h"
#include "game/combat/GrenadePiece.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/effects/DelayDestroyer.h"

namespace ravel::content::combat {

using kit::Hex;

namespace {

// Debris colours: the blast recolours the slots with the street's skin, which
// tints these vertex colours.
constexpr Color kFlesh = Hex(0x7CC45A);
constexpr Color kGore = Hex(0x9E1420);
constexpr Color kBone = Hex(0xEDE6D2);
constexpr Color kRag = Hex(0x5B4A7A);

using Part = MeshBuilder::Part;

// Merges the parts into one mesh on a rigid body of mass 1. The last number in each part is its
// material slot, so slots must be one more than the highest used: the limb uses 0, 1 and 2 and
// passes 3.
game::GrenadePiece* Piece(const char* name, Object& parent, std::vector<Part> parts, int slots) {
    Object* o = Object::Create(name, &parent);
    o->SetLayer(PhysicsWorld::kIgnoreRaycastLayer);
    auto* piece = o->AddComponent<game::GrenadePiece>();
    o->AddComponent<Rigidbody>()->mass = 1;
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<const Mesh>(MeshBuilder::Merge(parts));
    std::vector<std::shared_ptr<Material>> materials;
    // Each slot gets a material of its own, so recolouring one leaves its neighbours as they were.
    for (int i = 0; i < slots; ++i) materials.push_back(Material::Create(Color::White()));
    renderer->SetSharedMaterials(std::move(materials));
    o->SetActive(false);
    return piece;
}

}  // namespace

std::vector<Ref<game::GrenadePiece>> BuildGrenadePieces(Object& parent) {
    // Sizes at scale 1; the blast throws them at scale 2.
    const Part lump{MeshBuilder::Box({0.16f, 0.12f, 0.14f}), Mat4::Identity(), kFlesh, 0};
    // Sunk into the lump rather than laid on it: it spans y 0.045 to 0.095 while the lump's top is
    // at 0.06, so no gap or shared face shows.
    const Part wound{MeshBuilder::Box({0.09f, 0.05f, 0.15f}), Mat4::Translation({0.04f, 0.07f, 0}), kGore, 0};
    std::vector<Ref<game::GrenadePiece>> pieces;
    pieces.emplace_back(Piece("FleshChunk", parent, {lump, wound}, 1));
    // A scrap of clothing on its flesh: the rag keeps its own material.
    pieces.emplace_back(Piece("RagChunk", parent,
                              {{MeshBuilder::Box({0.2f, 0.04f, 0.16f}), Mat4::Translation({0, 0.07f, 0}), kRag, 0},
                               {MeshBuilder::Box({0.17f, 0.1f, 0.13f}), Mat4::Identity(), kFlesh, 1}},
                              2));
    // A bit of limb: bone, flesh and a bloody end.
    pieces.emplace_back(
        Piece("LimbChunk", parent,
              {{MeshBuilder::Cylinder(0.05f, 0.3f, 8), Mat4::TRS({}, {0, 0, 90}, Vec3::One()), kFlesh, 0},
               {MeshBuilder::Box({0.06f, 0.12f, 0.12f}), Mat4::Translation({0.17f, 0, 0}), kGore, 1},
               {MeshBuilder::Cylinder(0.025f, 0.1f, 6), Mat4::TRS({-0.19f, 0, 0}, {0, 0, 90}, Vec3::One()), kBone, 2}},
              3));
    return pieces;
}

ParticleSystem* BuildGrenadeBurst(Object& parent, float y) {
    Object* o = Object::Create("Particles", &parent);
    o->transform().SetLocalPosition({0, y, 0});
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.12f;
    // Over the 0.12 s duration this gives about 108 particles; the last of them fade by about 1.2
    // s.
    p->rateOverTime = 900;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 1.2f;
    p->startSpeed = {4, 11};
    p->startSize = {0.8f, 1.8f};
    p->endSizeScale = 2.2f;
    p->startLifetime = {0.4f, 1.1f};
    p->startColor = Hex(0xFFD24A);
    p->endColor = Hex(0x3A3A3A, 0);
    // Negative gravity makes the cloud drift upward as it grows and fades to clear grey.
    p->gravityModifier = -0.2f;
    return p;
}

Object* BuildScorchMark(Object& parent, float radius) {
    Object* o = Object::Create("GroundMarker", &parent);
    o->transform().SetLocalPosition({0, 0.02f, 0});
    auto* r = o->AddComponent<MeshRenderer>();
    // The inner disc is 0.01 thicker, so its top stands 0.005 above the outer one and the two
    // don't flicker.
    r->mesh = std::make_shared<const Mesh>(MeshBuilder::Merge({
        {MeshBuilder::Cylinder(radius, 0.02f, 18), Mat4::Identity(), Hex(0x2A2420), 0},
        {MeshBuilder::Cylinder(radius * 0.6f, 0.03f, 14), Mat4::Identity(), Hex(0x14110F), 0},
    }));
    r->SetSharedMaterial(Material::Create(Color::White()));
    o->AddComponent<game::DelayDestroyer>();
    o->SetActive(false);
    return o;
}

void BuildGrenadeButton(MainSceneLayers& scene) {
    constexpr float kSize = 250;
    game::ButtonCore* button = kit::Button("BombButton", &scene.hud, "throwBomb", {kSize, kSize}, Hex(0x1E2A38, 0.85f));
    Object& face = button->object();
    auto* disc = face.GetComponent<Image>();
    disc->shape = Image::Shape::Circle;
    // Measured from the bottom right corner: with a half-width of 125, the disc ends 50 units
    // short of the screen's edge.
    disc->rect().Pin({1, 0}, {-175, 1180});
    Image* ring = kit::Panel("Ring", &face, {kSize, kSize}, kit::palette::kGold);
    ring->shape = Image::Shape::Ring;
    ring->ringThickness = 12;
    ring->raycastTarget = false;
    kit::MakeIcon(kit::Icon::Grenade, &face, kSize * 0.72f);

    // The charge still to come, as a dark sector over the grenade.
    Image* fill = kit::Panel(game::Grenade::kFillName, &face, {kSize, kSize}, Hex(0x000000, 0.6f));
    fill->shape = Image::Shape::Circle;
    fill->fillMethod = Image::FillMethod::Radial360;
    // Starts fully covered, meaning no charge yet.
    fill->fillAmount = 1;
    fill->raycastTarget = false;

    // The tutorial's pointer: a gold arrow above the button, pointing down at
    // it. A press on the pointer is a press on the button.
    Image* pointer = kit::Panel(game::Grenade::kTutorialName, &face, {150, 150}, kit::palette::kGold, {0, 250});
    // Unlike the ring and the fill, it keeps its raycast target, so it can take the press.
    pointer->shape = Image::Shape::Circle;
    Object* arrow = kit::MakeIcon(kit::Icon::Arrow, &pointer->object(), 110, Hex(0x1E2A38));
    // The arrow icon points right when unrotated; a quarter turn clockwise aims it down.
    arrow->transform().SetLocalEulerAngles({0, 0, -90});
    // Hidden separately from the button, so showing the button doesn't bring up the pointer.
    pointer->object().SetActive(false);

    face.SetActive(false);
    scene.core.bombButton = &face;
}

}  // namespace ravel::content::combat
