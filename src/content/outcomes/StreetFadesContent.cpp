/*
 * Lays out the next-street popup and the red glow at the screen's sides, and defines the text
 * helper both of them use. Each builder fills its part's fields with the objects it makes, hides
 * the part and hands it to Core last. Nothing moves here: the parts only receive references, a
 * tint and a table of strengths to work with.
 */
#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/outcomes/StreetEndContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/NextPopup.h"

namespace ravel::content::outcomes {

using namespace ravel::game;

Text* SceneText(const char* name, Object* parent, const char* key, float y, float width, float em) {
    // Dividing the box by kTextScale cancels the scale set below, so the box ends up `width` wide
    // and 0.2 * em high in scene units: em 1.6 gives 0.32.
    Text* text =
        kit::Label(name, parent, "", kit::kSceneFontSize * em, {width / kit::kTextScale, 0.2f * em / kit::kTextScale});
    text->transform().SetLocalPosition({0, y, 0});
    text->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    // With an empty key the text stays blank for its owner to fill, as CashTxt does.
    if (*key) text->object().AddComponent<FastLocalize>()->key = key;
    return text;
}

void BuildNextPopup(MainSceneLayers& scene) {
    auto* popup = kit::Part<NextPopup>(&scene.screens);
    // Fully clear, yet it catches presses, so what lies beneath the popup cannot be pressed while
    // it is up.
    popup->bkgd = kit::Cover("Bkgd", &popup->object(), Color{0, 0, 0, 0}, true);
    Object* units = kit::SceneRoot("Units", &popup->object());
    popup->titleTxt = SceneText("TitleTxt", units, "nextStreet", 0.55f, 0.9f, 1.6f);
    Image* circle = kit::Panel("Circle", units, {0.42f, 0.42f}, kit::palette::kGold, {0, 0.1f});
    circle->shape = Image::Shape::Circle;
    popup->circle = &circle->object();
    popup->cashTxt = SceneText("CashTxt", &circle->object(), "", 0, 0.4f, 1.8f);
    popup->cashTxt->color = kit::palette::kTextDark;
    // The hand points at the cash; its positions are the game's.
    Object* hand = Object::Create("Hand", units);
    kit::MakeIcon(kit::Icon::Arrow, hand, 0.12f)->transform().SetLocalEulerAngles({0, 0, 90});
    popup->hand = hand;
    ButtonCore* next = kit::Button("Next", units, "next", {0.56f, 0.13f}, kit::palette::kButton);
    next->transform().SetLocalPosition({0, -0.45f, 0});
    kit::Caption(&next->object(), "", 0.05f)->object().AddComponent<FastLocalize>()->key = "next";
    popup->nextBtn = &next->object();
    popup->object().SetActive(false);
    scene.core.nextPopup = popup;
}

void BuildDamageFader(MainSceneLayers& scene) {
    // Under every screen and under the HUD, over the street: each side reddens
    // from a thin line at the screen's edge, fading out over a sixth of its width.
    auto* fader = kit::Part<DamageFader>(&scene.hud);
    fader->object().SetAsFirstSibling();
    UIRect::Of(fader->object()).Stretch();
    constexpr float kLine = 0.01f;  // of the screen's width
    constexpr int kBands = 14;
    // One strength per band, in the order the bands are built below. The square makes it drop fast
    // near the edge: i = 0 gives 0.75 * (14/15)^2, about 0.65, and i = 13 gives about 0.003.
    for (int i = 0; i < kBands; ++i) {
        const float inward = static_cast<float>(i + 1) / (kBands + 1);
        fader->falloff.push_back(0.75f * (1 - inward) * (1 - inward));
    }
    for (const bool left : {true, false}) {
        Image* edge = kit::Cover(left ? "DamageLeft" : "DamageRight", &fader->object(), Color::White(), false);
        edge->rect().Stretch({left ? 0.0f : 1 - kLine, 0}, {left ? kLine : 1.0f, 1});
        // The bands, a line's width each, inward from the line (in the line's own widths).
        for (int i = 1; i <= kBands; ++i) {
            // Anchors are fractions of the parent line, so values outside 0 to 1 reach beyond it.
            // The last left band spans 14 to 15 lines, which is 0.14 to 0.15 of the screen's
            // width; the right side starts at -1 to 0 and runs the other way.
            const float from = left ? static_cast<float>(i) : -static_cast<float>(i);
            Image* band = kit::Cover("Band", &edge->object(), Color::White(), false);
            band->rect().Stretch({from, 0}, {from + 1, 1});
        }
        (left ? fader->damageLeft : fader->damageRight) = edge;
    }
    fader->edgeTint = kit::palette::kDanger;
    Object* units = kit::SceneRoot("Units", &fader->object());
    fader->dangerTxt = SceneText("DangerTxt", units, "danger", 0.62f, 0.9f, 1.6f);
    fader->object().SetActive(false);
    scene.core.damageFader = fader;
}

}  // namespace ravel::content::outcomes
