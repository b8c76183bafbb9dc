#include "content/combat/CombatContent.h"

#include "content/combat/AmmoHud.h"
#include "content/combat/GrenadeContent.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Image.h"
#include "game/combat/AutoAimToggle.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Reloader.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"

namespace ravel::content::combat {

using game::TouchDragger;

namespace {

constexpr Color kCrosshair = kit::Hex(0xFFFFFF);
constexpr Color kCrosshairDot = kit::Hex(0xFF3B30);

// A picture part of the crosshair, in canvas units; never in the pointer's way.
Image* Mark(const char* name, Object* parent, Image::Shape shape, Vec2 size, Vec2 at, const Color& color) {
    auto* image = Object::Create(name, parent)->AddComponent<Image>();
    image->shape = shape;
    image->color = color;
    image->raycastTarget = false;
    image->rect().size = size;
    image->transform().SetLocalPosition({at.x, at.y, 0});
    return image;
}

// The crosshair's picture: a ring with four ticks and a centre dot, drawn in
// canvas units under a holder at 1/100, so that the picture itself rests at
// scale 100 (and kicks to 200 on a shot).
Object* BuildPicture(Object* crosshair) {
    Object* picture = Object::Create("TargetGraphic", crosshair);
    picture->transform().SetLocalScale(Vec3::One() * TouchDragger::kPictureRest);
    Object* art = Object::Create("Art", picture);
    art->transform().SetLocalScale(Vec3::One() / TouchDragger::kPictureRest);
    Image* shadow = Mark("Shadow", art, Image::Shape::Ring, {132, 132}, {}, kit::Hex(0x000000, 0.35f));
    shadow->ringThickness = 16;
    Image* ring = Mark("Ring", art, Image::Shape::Ring, {124, 124}, {}, kCrosshair);
    ring->ringThickness = 8;
    constexpr float kTick = 46, kReach = 70;
    Mark("TickUp", art, Image::Shape::Rectangle, {8, kTick}, {0, kReach}, kCrosshair);
    Mark("TickDown", art, Image::Shape::Rectangle, {8, kTick}, {0, -kReach}, kCrosshair);
    Mark("TickLeft", art, Image::Shape::Rectangle, {kTick, 8}, {-kReach, 0}, kCrosshair);
    Mark("TickRight", art, Image::Shape::Rectangle, {kTick, 8}, {kReach, 0}, kCrosshair);
    Mark("Dot", art, Image::Shape::Circle, {16, 16}, {}, kCrosshairDot);
    return picture;
}

}  // namespace

void Build(MainSceneLayers& scene) {
    // The field itself takes the finger: a clear cover at the back of the HUD,
    // so the HUD's buttons stay on top of it. Hidden until a street starts.
    Image* field = kit::Cover("TouchDragger", &scene.hud, Color{1, 1, 1, 0}, true);
    field->object().SetAsFirstSibling();
    auto* aim = field->object().AddComponent<TouchDragger>();
    Object* crosshair = Object::Create("Crosshair", &field->object());
    crosshair->transform().SetLocalPosition({TouchDragger::kHome.x, TouchDragger::kHome.y, 0});
    aim->dragRef = crosshair;
    aim->targetGraphic = BuildPicture(crosshair);
    aim->startPosition = TouchDragger::kHome;
    field->object().SetActive(false);
    scene.core.touchDragger = aim;

    if (game::MainUI* hud = scene.core.mainUI.get()) {
        hud->bullets = BuildBulletMeter(scene.hud);
        hud->reloader = BuildReloader(scene.hud);
    }
    BuildGrenadeButton(scene);
}

game::AutoAimToggle* BuildAutoAimToggle(Object& parent) {
    auto* toggle = Object::Create("AutoAimToggle", &parent)->AddComponent<game::AutoAimToggle>();
    Image* track = kit::Panel("ToggleFill", &toggle->object(), {0.09f, 0.045f}, kit::palette::kGood);
    track->cornerRadius = 0.0225f;
    track->raycastTarget = false;
    Image* knob = kit::Panel("ToggleDot", &toggle->object(), {0.04f, 0.04f}, kit::palette::kGood);
    knob->shape = Image::Shape::Circle;
    knob->raycastTarget = false;
    knob->transform().SetLocalPosition({game::AutoAimToggle::kKnobX, 0, 0});
    toggle->toggleFill = track;
    toggle->toggleDot = knob;
    return toggle;
}

}  // namespace ravel::content::combat
