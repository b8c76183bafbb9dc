/*
 * Builds two hidden screens for a lost street: the retry screen, with its skip and retry buttons,
 * and the offer of a second chance, with a portrait inside a countdown ring. Both follow the same
 * path: a clear cover at the back, a scene-unit root over it, widgets stored in the screen's
 * component, then the whole object switched off and published in Core. ScreenButton makes the
 * buttons of both, so they share one size and caption style.
 */
#include "content/kit/AnimalFaces.h"
#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/outcomes/StreetEndContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"

namespace ravel::content::outcomes {

using namespace ravel::game;

namespace {

constexpr Vec2 kButtonSize{0.6f, 0.13f};
constexpr float kCaptionEm = 0.045f;  // scene units: a caption that fits kButtonSize in every language

// A button of these screens at y; its caption localized by key, or left to the screen when empty.
ButtonCore* ScreenButton(const char* name, Object* parent, const char* type, float y, const Color& color,
                         const char* key, Text** caption = nullptr) {
    ButtonCore* button = kit::Button(name, parent, type, kButtonSize, color);
    button->transform().SetLocalPosition({0, y, 0});
    Text* text = kit::Caption(&button->object(), "", kCaptionEm);
    // Reads the key's first character, so key must not be null. Without a FastLocalize the caption
    // has no key of its own here, and the caller can take the text through the caption argument.
    if (*key) text->object().AddComponent<FastLocalize>()->key = key;
    if (caption) *caption = text;
    return button;
}

}  // namespace

void BuildRetry(MainSceneLayers& scene) {
    Core& core = scene.core;
    {
        auto* retry = kit::Part<Retry>(&scene.screens);
        // Made before Units, so it lies behind the buttons as an earlier sibling.
        retry->bkgd = kit::Cover("Bkgd", &retry->object(), Color{0, 0, 0, 0}, true);
        Object* units = kit::SceneRoot("Units", &retry->object());
        retry->titleTxt = SceneText("TitleTxt", units, "tryAgain", 0.35f, 0.9f, 1.8f);
        retry->skipBtn = &ScreenButton("Skip", units, "skip", -0.05f, kit::palette::kAdvert, "skipStreet")->object();
        // The icon spans -0.28 to -0.22, just inside the button's left edge at -0.3.
        kit::MakeIcon(kit::Icon::Play, retry->skipBtn.get(), 0.06f)->transform().SetLocalPosition({-0.25f, 0, 0});
        retry->btn = &ScreenButton("Retry", units, "retry", -0.25f, kit::palette::kButton, "retry")->object();
        retry->object().SetActive(false);
        core.retry = retry;
    }

    auto* offer = kit::Part<RetryReward>(&scene.screens);
    offer->bkgd = kit::Cover("Bkgd", &offer->object(), Color{0, 0, 0, 0}, true);
    Object* units = kit::SceneRoot("Units", &offer->object());
    offer->titleTxt = SceneText("TitleTxt", units, "secondChance", 0.55f, 0.9f, 1.8f);

    // The portrait in its countdown ring; the survivor's head copy stands at
    // HeadRef, its neck low in the circle so the hair fits inside.
    Image* ring = kit::Panel("Fill", units, {0.46f, 0.46f}, kit::palette::kAdvert, {0, 0.2f});
    ring->shape = Image::Shape::Ring;
    // The ring's inner diameter is 0.46 - 2 * 0.03 = 0.4, which leaves a gap of 0.02 around the
    // portrait's circle of 0.36.
    ring->ringThickness = 0.03f;
    ring->fillMethod = Image::FillMethod::Radial360;
    offer->fill = ring;
    Image* face = kit::Panel("HeadHolder", units, {0.36f, 0.36f}, kit::palette::kPanel, {0, 0.2f});
    face->shape = Image::Shape::Circle;
    offer->headHolder = &face->object();
    Object* headRef = Object::Create("HeadRef", &face->object());
    // The circle's radius is 0.18, so the neck stands 0.055 above its lowest point.
    headRef->transform().SetLocalPosition({0, -0.125f, 0});
    headRef->transform().SetLocalScale(Vec3::One() * 0.6f);
    // Switched off because it only lends its place and scale to the head copy.
    headRef->SetActive(false);
    offer->headRef = headRef;
    offer->dogRef = kit::DogFace(&face->object(), 0.3f);
    offer->catRef = kit::CatFace(&face->object(), 0.3f);
    // Both faces fill the same circle as the head copy, so they start hidden and the screen shows
    // the one it needs.
    offer->dogRef->SetActive(false);
    offer->catRef->SetActive(false);

    offer->btn =
        &ScreenButton("RetryRewardYes", units, "retryRewardYes", -0.2f, kit::palette::kAdvert, "saveThemAd")->object();
    kit::MakeIcon(kit::Icon::Play, offer->btn.get(), 0.06f)->transform().SetLocalPosition({-0.25f, 0, 0});
    Text* loseCash = nullptr;
    offer->noThanksBtn =
        &ScreenButton("NoThanks", units, "retryRewardNoThanks", -0.4f, kit::palette::kButtonQuiet, "", &loseCash)
             ->object();
    // Kept by the screen, unlike the other captions, because this one is written at run time and
    // not by a fixed key.
    offer->noThanksTxt = loseCash;
    offer->object().SetActive(false);
    core.retryReward = offer;
}

}  // namespace ravel::content::outcomes
