#include "content/outcomes/RescueContent.h"

#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonCore.h"
#include "game/core/Core.h"
#include "game/core/MainUI.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/GrabMeter.h"

namespace ravel::content::outcomes {

using namespace ravel::game;

namespace {

// High in the view: below it the hand reaches for the survivor.
constexpr float kMeterY = 0.36f;  // scene units above the view's middle

// A plain rectangle in scene units.
Image* Bar(const char* name, Object* parent, Vec2 size, const Color& color, Vec2 at = {}) {
    Image* bar = kit::Panel(name, parent, size, color, at);
    bar->shape = Image::Shape::Rectangle;
    bar->raycastTarget = false;
    return bar;
}

void BuildGrabMeter(MainSceneLayers& scene) {
    Object* units = kit::SceneRoot("GrabMeter", &scene.hud);
    units->transform().SetLocalPosition({0, kMeterY * kit::kCanvasUnitsPerSceneUnit, 0});
    auto* grab = units->AddComponent<GrabMeter>();

    // The tap area under everything: a wide card round the track.
    ButtonCore* button = kit::Button("GrabBtn", units, "grabMeter", {0.62f, 0.2f}, kit::palette::kPanel);
    grab->grabBtn = &button->object();

    Text* prompt =
        kit::Label("ReloadingTxt", units, "", kit::kSceneFontSize, {0.6f / kit::kTextScale, 0.08f / kit::kTextScale});
    prompt->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    prompt->transform().SetLocalPosition({0, 0.14f, 0});
    prompt->raycastTarget = false;
    grab->reloadingTxt = prompt;

    Bar("Track", units, {2 * GrabMeter::kSweep + 0.03f, 0.05f}, kit::palette::kDim);
    Bar("Window", units, {2 * GrabMeter::kWindow, 0.05f}, kit::palette::kButton);
    Object* arrows = Object::Create("Arrows", units);
    Bar("Marker", arrows, {0.012f, 0.09f}, kit::palette::kGold);
    Bar("Tip", arrows, {0.03f, 0.012f}, kit::palette::kGold, {0, 0.05f});
    grab->arrows = arrows;
    units->SetActive(false);

    grab->grabFlash = kit::Cover("GrabFlash", &scene.hud, Color{1, 1, 1, 0}, false);
    if (scene.core.mainUI) scene.core.mainUI->grabMeter = grab;
}

}  // namespace

void BuildRescue(MainSceneLayers& scene) { BuildGrabMeter(scene); }

}  // namespace ravel::content::outcomes
