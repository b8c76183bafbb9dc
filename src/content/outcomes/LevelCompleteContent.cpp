/*
 * Builds the screen for a finished street, hidden, and hands its widgets to the LevelComplete
 * component that runs it. BuildLevelComplete lays the title, road bar, speech bubble and earnings
 * block under one scene-unit root, storing each widget the screen needs later in the component,
 * and finally publishes the component as Core's levelComplete. The two particle bursts hang on
 * Core's camera mover instead of the screen, so the mover has to exist before this runs for them
 * to be made.
 */
#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/outcomes/StreetEndContent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/outcomes/LevelComplete.h"

namespace ravel::content::outcomes {

using namespace ravel::game;
using kit::Hex;

namespace {

// The track's width, centred on the container, so its ends lie at -0.33 and 0.33; the icons at
// both ends are placed from it.
constexpr float kBarWidth = 0.66f;  // scene units

// A burst in front of the camera rig (which looks along its -x), stopped until played.
ParticleSystem* Burst(const char* name, Object& rig, const Vec3& at, float rate, const Color& from, const Color& to) {
    Object* o = Object::Create(name, &rig);
    o->transform().SetLocalPosition(at);
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    // With no loop, the rate applies for this span only: 400 gives about 160 particles and 900
    // about 360. The last ones outlive the emission by up to the longest lifetime.
    p->duration = 0.4f;
    p->rateOverTime = rate;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 1.5f;
    p->startSpeed = {1.5f, 4};
    p->startSize = {0.12f, 0.26f};
    p->startLifetime = {1.2f, 2.4f};
    p->startColor = from;
    p->endColor = to;
    p->gravityModifier = 0.25f;
    // Made on the live camera rig, it started on being added: it waits for a won street.
    p->Stop();
    return p;
}

// The road bar: its fill, the gun at the start and the destination's circle at the end.
void BuildRoadBar(LevelComplete& screen, Object* units) {
    Object* container = Object::Create("RoadBarContainer", units);
    container->transform().SetLocalPosition({0, 0.5f, 0});
    screen.roadBarContainer = container;
    Image* track = kit::Panel("Track", container, {kBarWidth, 0.06f}, kit::palette::kPanel);
    // Smaller than the track by 0.02 both ways and centred in it, which leaves a dark rim of 0.01
    // all round.
    Image* fill = kit::Panel("FillBar", &track->object(), {kBarWidth - 0.02f, 0.04f}, kit::palette::kGold);
    fill->shape = Image::Shape::Rectangle;
    fill->fillMethod = Image::FillMethod::Horizontal;
    screen.fillBar = fill;
    Object* gun = kit::MakeIcon(kit::Icon::Play, container, 0.07f, kit::palette::kGold);
    // At -0.39, so an icon 0.07 wide ends at -0.355 and stays clear of the track's end at -0.33.
    gun->transform().SetLocalPosition({-kBarWidth / 2 - 0.06f, 0, 0});
    screen.gunIcon = gun;

    // Centred at 0.37 with a radius of 0.065, the circle reaches back to 0.305 and overlaps the
    // end of the track, so the road runs into it.
    Image* circle = kit::Panel("FillBarCircle", container, {0.13f, 0.13f}, Hex(0x040522), {kBarWidth / 2 + 0.04f, 0});
    circle->shape = Image::Shape::Circle;
    screen.fillBarCircle = circle;
    // A boss at the end of the road: a skull; else a mystery stop: a question mark's ring.
    Image* skull = kit::Panel("Skull", &circle->object(), {0.07f, 0.07f}, Color::White());
    skull->shape = Image::Shape::Circle;
    // The eyes take the circle's own dark colour, so they read as holes in the white skull.
    for (const float x : {-0.015f, 0.015f})
        kit::Panel("Eye", &skull->object(), {0.02f, 0.022f}, Hex(0x040522), {x, 0.004f})->shape = Image::Shape::Circle;
    screen.skull = skull;
    Image* question = kit::Panel("Question", &circle->object(), {0.09f, 0.09f}, Color::White());
    question->shape = Image::Shape::Ring;
    question->ringThickness = 0.012f;
    SceneText("Mark", &question->object(), "", 0, 0.08f, 1.1f)->text = "?";
    // Both marks share the circle's centre and are left active here; the screen holds both so that
    // it can show the one that applies.
    screen.question = question;
}

}  // namespace

void BuildLevelComplete(MainSceneLayers& scene) {
    Core& core = scene.core;
    auto* screen = kit::Part<LevelComplete>(&scene.screens);
    // Heights below are measured from the view's middle: title 0.74, road bar 0.5, bubble 0.3,
    // bottom block -0.3.
    Object* units = kit::SceneRoot("Units", &screen->object());

    Text* success = SceneText("SuccessTxt", units, "COMPLETE!", 0.74f, 0.95f, 2.6f);
    success->color = kit::palette::kGold;
    screen->successTxt = success;
    BuildRoadBar(*screen, units);

    Image* bubble = kit::Panel("SpeechBubble", units, {0.7f, 0.13f}, kit::palette::kPanelLight, {0, 0.3f});
    screen->speechBubble = &bubble->object();
    screen->speechTxt = SceneText("SpeechTxt", &bubble->object(), "", 0, 0.66f, 1);
    // Dark, because the bubble is a light panel.
    screen->speechTxt->color = kit::palette::kTextDark;
    screen->speechStrings = {"speech0", "speech1", "speech2"};

    Object* bottom = Object::Create("BottomContent", units);
    // The earnings and the button are placed relative to this point, so they move and hide
    // together. The earnings end at -0.07 and the button starts at -0.095, a gap of 0.025.
    bottom->transform().SetLocalPosition({0, -0.3f, 0});
    screen->bottomContent = bottom;
    // What the street earned, over the button that collects it.
    Image* earnings = kit::Panel("Earnings", bottom, {0.6f, 0.1f}, kit::palette::kPanel, {0, -0.02f});
    // The word to the left of the middle, the coin and the amount to its right.
    Text* label = SceneText("Label", &earnings->object(), "earned", 0, 0.27f, 0.9f);
    // Aligned toward the coin, so the gap stays the same however long the word is. The label spans
    // -0.28 to -0.01, the coin 0 to 0.06 and the amount 0.07 to 0.29, all inside the panel's half
    // width of 0.3.
    label->horizontalAlignment = Text::HorizontalAlignment::Right;
    // Lets a longer translation shrink to 60 percent of the size before it runs out of room.
    label->fontSizeMin = label->fontSize * 0.6f;
    label->transform().SetLocalPosition({-0.145f, 0, 0});
    Object* coin = kit::MakeIcon(kit::Icon::Coin, &earnings->object(), 0.06f, kit::palette::kGold);
    coin->transform().SetLocalPosition({0.03f, 0, 0});
    Text* amount = SceneText("EarnedTxt", &earnings->object(), "", 0, 0.22f, 1.3f);
    amount->horizontalAlignment = Text::HorizontalAlignment::Left;
    // A lower floor than the label's, since an amount can grow by many digits.
    amount->fontSizeMin = amount->fontSize * 0.5f;
    amount->transform().SetLocalPosition({0.18f, 0, 0});
    amount->color = kit::palette::kGold;
    screen->earnings = &earnings->object();
    screen->earnedTxt = amount;
    ButtonCore* collect = kit::Button("Collect", bottom, "collect", {0.6f, 0.13f}, kit::palette::kButton);
    collect->transform().SetLocalPosition({0, -0.16f, 0});
    kit::Caption(&collect->object(), "", 0.05f)->object().AddComponent<FastLocalize>()->key = "collect";
    screen->collectBtn = &collect->object();

    // Without a camera mover both effects stay unset. As children of the rig they follow the
    // camera, and hiding the screen does not hide them. The rig looks along -x, so the confetti
    // bursts 7 units ahead and 1.5 up, the fireworks 10 ahead and 3.5 up.
    if (core.cameraMover) {
        screen->confetti = Burst("Confetti", *core.cameraMover, {-7, 1.5f, 0}, 400, Hex(0xFFC93C), Hex(0xE84A5F, 0));
        screen->fireworks = Burst("Fireworks", *core.cameraMover, {-10, 3.5f, 0}, 900, Hex(0xFFFFFF), Hex(0x53FF00, 0));
        // Overrides Burst's shared values: faster and nearly weightless, the sparks fly outward
        // where the confetti drifts down.
        screen->fireworks->gravityModifier = 0.05f;
        screen->fireworks->startSpeed = {4, 7};
    }
    screen->object().SetActive(false);
    core.levelComplete = screen;
}

}  // namespace ravel::content::outcomes
