/*
 * Puts the safe house into the scene and its models into the template registry. Build adds the
 * timer part to the scene's services and then has the live and intake screens built, while
 * RegisterTemplates files a builder function under each template name. A builder receives the
 * holder object, parents its result to it and returns the new root. The health bar and salary
 * popup are laid out in UI units on world-space canvases that are scaled far down.
 */
#include "content/safehouse/SafehouseContent.h"

#include <string>

#include "content/kit/Widgets.h"
#include "content/safehouse/IntakeContent.h"
#include "content/safehouse/SafeHouseLiveContent.h"
#include "content/safehouse/SurvivorModels.h"
#include "engine/core/Templates.h"
#include "engine/render/Billboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/SurvivorKinds.h"
#include "game/outcomes/RunnerHealth.h"
#include "game/safehouse/FullSafePopup.h"
#include "game/safehouse/SafeHouseUI.h"
#include "game/safehouse/SalarySpam.h"
#include "game/safehouse/TimerManager.h"

namespace ravel::content::safehouse {

using namespace ravel::game;

namespace {

// A world-space canvas facing the camera, `unit` parent units per canvas unit.
Object* FacingCanvas(Object* parent, float unit) {
    Object* o = Object::Create("Canvas", parent);
    o->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    o->AddComponent<Billboard>();
    o->transform().SetLocalScale(Vec3::One() * unit);
    return o;
}

Image* Bar(const char* name, Object* parent, Vec2 size, const Color& color) {
    auto* image = Object::Create(name, parent)->AddComponent<Image>();
    image->shape = Image::Shape::RoundedRectangle;
    // Half the height as radius gives fully round ends: the 44-high frame gets 22.
    image->cornerRadius = size.y / 2;
    image->color = color;
    image->raycastTarget = false;
    image->rect().size = size;
    return image;
}

// A short bar in a dark frame, 0.13 figure units wide.
Object* BuildHealthBar(Object& holder) {
    Object* root = Object::Create("RunnerHealthBar", &holder);
    auto* health = root->AddComponent<RunnerHealth>();
    Object* container = Object::Create("Container", root);
    Object* canvas = FacingCanvas(container, 0.0006f);
    Bar("Frame", canvas, {224, 44}, kit::Hex(0x1B2430, 0.85f));
    Bar("Empty", canvas, {204, 26}, kit::Hex(0x5A1F28));
    // Fill repeats Empty's size and is created after it, so at full health it covers the red bar
    // exactly.
    Image* fill = Bar("Fill", canvas, {204, 26}, kit::palette::kGood);
    fill->shape = Image::Shape::Rectangle;
    health->healthBar = fill;
    health->container = container;
    return root;
}

// "$" and the salary in gold over a dark shadow.
Object* BuildSalarySpam(Object& holder) {
    Object* root = Object::Create("SalarySpam", &holder);
    auto* spam = root->AddComponent<SalarySpam>();
    Object* canvas = FacingCanvas(root, 0.004f);
    auto label = [&](const char* name, Vec2 at, const Color& color) {
        Object* o = Object::Create(name, canvas);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        auto* text = o->AddComponent<Text>();
        text->text = "$1";
        text->fontSize = 110;
        text->color = color;
        text->wordWrap = false;
        text->rect().size = {400, 140};
        return text;
    };
    // The shadow is created first so that it lies under the gold text; its offset of 6 units is
    // 0.024 after the canvas scale.
    label("Shadow", {6, -6}, kit::Hex(0x000000, 0.55f));
    spam->txt = label("Text", {}, kit::palette::kGold);
    return root;
}

}  // namespace

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.timers = kit::Part<TimerManager>(&scene.services);
    BuildLiveScreen(scene);
    BuildIntake(scene);
}

void RegisterTemplates() {
    // The lambda copies a string_view, not the characters, so the names in kSurvivorKinds must
    // live as long as the registered builders.
    for (std::string_view kind : kSurvivorKinds)
        Templates::Register(std::string(kind), [kind](Object& holder) { return BuildSurvivor(kind, holder); });
    Templates::Register("RunnerHealthBar", BuildHealthBar);
    Templates::Register("SalarySpam", BuildSalarySpam);
    Templates::Register("SafeHouse3D", BuildSafeHouse3D);
    RegisterLiveTemplates();
}

}  // namespace ravel::content::safehouse
