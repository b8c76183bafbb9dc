#include "content/services/AdsContent.h"

#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/outcomes/Home.h"
#include "game/services/AdOverlay.h"
#include "game/services/BannerDisplay.h"
#include "game/services/NoRewardAvailablePopup.h"

namespace ravel::content::services {

using namespace ravel::game;

namespace {

constexpr float kBannerHeight = 190;                 // canvas units, at the bottom of the view
constexpr Color kBannerColour = kit::Hex(0xFFFFFF);  // the network's banner background
constexpr Color kAdvertBody = kit::Hex(0x2E86DE);    // the made-up advert's picture
constexpr Color kAdvertBodyStripe = kit::Hex(0xF7D794);
constexpr Color kAdvertCover = kit::Hex(0x0E1116);  // opaque: nothing of the game shows through
constexpr Vec2 kHalfView = CanvasScale::kReference * 0.5f;

void Localized(Text* text, const char* key) { text->object().AddComponent<FastLocalize>()->key = key; }

// The banner: a white strip across the bottom, "ADVERT" on it. It lets the
// pointer through, so it never takes a press meant for the street.
Object* BuildBanner(Object* parent) {
    Image* strip = kit::Panel("AdBanner", parent, {CanvasScale::kReference.x, kBannerHeight}, kBannerColour,
                              {0, -kHalfView.y + kBannerHeight * 0.5f});
    strip->raycastTarget = false;
    Text* label = kit::Label("AdvertTxt", &strip->object(), "", 60, {1100, kBannerHeight}, kit::palette::kTextDark);
    label->raycastTarget = false;
    Localized(label, "advert");
    strip->object().SetActive(false);
    return &strip->object();
}

// The full-screen advert: a dark cover that takes every press, a made-up
// advert picture (a tap on it is a click), the countdown and the close button.
void BuildFullScreen(AdOverlay& overlay, Object* parent) {
    Image* cover = kit::Cover("AdFullScreen", parent, kAdvertCover, true);
    Object* root = &cover->object();
    Text* title = kit::Label("AdvertTxt", root, "", 72, {1000, 140});
    title->transform().SetLocalPosition({0, 1050, 0});
    Localized(title, "advert");

    ButtonCore* body = kit::Button("AdBody", root, "adClick", {1080, 1500}, kAdvertBody);
    Image* stripe = kit::Panel("Stripe", &body->object(), {1080, 220}, kAdvertBodyStripe, {0, -300});
    stripe->raycastTarget = false;
    Image* badge = kit::Panel("Badge", &body->object(), {520, 520}, kit::palette::kGold, {0, 250});
    badge->raycastTarget = false;
    kit::MakeIcon(kit::Icon::Coin, &badge->object(), 360, kit::palette::kTextDark);
    Object* play = kit::MakeIcon(kit::Icon::Play, &stripe->object(), 160, kAdvertBody);
    play->transform().SetLocalPosition({0, 0, 0});

    Text* countdown = kit::Label("CountdownTxt", root, "", 64, {1100, 120});
    countdown->transform().SetLocalPosition({0, -930, 0});
    overlay.countdownTxt = countdown;

    ButtonCore* close = kit::Button("AdClose", root, "adClose", {300, 130}, kit::palette::kButtonQuiet);
    close->transform().SetLocalPosition({kHalfView.x - 200, kHalfView.y - 160, 0});
    Text* caption = kit::Caption(&close->object(), "", 48);
    Localized(caption, "adClose");
    overlay.closeBtn = &close->object();

    overlay.fullScreen = root;
    root->SetActive(false);
}

// The notice: a dimmed view that takes the pointer, a card with the message
// and its "okNoAds" button.
NoRewardAvailablePopup* BuildNoRewardNotice(Object* parent) {
    Image* dim = kit::Cover("NoRewardAvailablePopup", parent, kit::palette::kDim, true);
    auto* popup = dim->object().AddComponent<NoRewardAvailablePopup>();
    Image* card = kit::Panel("Card", &dim->object(), {960, 560});
    popup->content = &card->object();
    Text* message = kit::Label("MessageTxt", &card->object(), "", 64, {880, 280});
    message->transform().SetLocalPosition({0, 110, 0});
    Localized(message, "noVideo");
    ButtonCore* ok = kit::Button("OkBtn", &card->object(), "okNoAds", {420, 160});
    ok->transform().SetLocalPosition({0, -150, 0});
    Localized(kit::Caption(&ok->object(), "", 56), "noVideoOk");
    dim->object().SetActive(false);
    return popup;
}

// The announcement ribbon, in scene units: a border strip behind the main
// strip, the first line above the second.
BannerDisplay* BuildRibbon(Object* parent) {
    Object* units = kit::SceneRoot("Ribbon", parent);
    auto* ribbon = Object::Create("BannerDisplay", units)->AddComponent<BannerDisplay>();
    Object* bkgd = Object::Create("Bkgd", &ribbon->object());
    bkgd->transform().SetLocalPosition({0, 0.02f, 0});  // behind both lines
    Image* border = kit::Panel("Border", bkgd, {1.0f, 0.2f}, kit::Hex(0xFF9000));
    Image* main = kit::Panel("Main", bkgd, {1.0f, 0.17f}, kit::Hex(0xFFFFFF));
    border->raycastTarget = main->raycastTarget = false;
    Text* first = kit::Label("Txt", &ribbon->object(), "", kit::kSceneFontSize, {60, 8});
    first->transform().SetLocalScale({kit::kTextScale, kit::kTextScale, kit::kTextScale});
    first->transform().SetLocalPosition({0, BannerDisplay::kFirstLineY, 0});
    Text* second = kit::Label("Txt2", &ribbon->object(), "", kit::kSceneFontSize * 1.4f, {60, 8});
    second->transform().SetLocalScale({kit::kTextScale, kit::kTextScale, kit::kTextScale});
    second->transform().SetLocalPosition({0, -0.02f, 0});
    first->raycastTarget = second->raycastTarget = false;
    ribbon->txt = first;
    ribbon->txt2 = second;
    ribbon->bkgd = bkgd;
    ribbon->borderImage = border;
    ribbon->mainImage = main;
    ribbon->object().SetActive(false);
    return ribbon;
}

}  // namespace

void BuildAds(MainSceneLayers& scene) {
    auto* overlay = kit::Part<AdOverlay>(&scene.overlay);
    overlay->banner = BuildBanner(&overlay->object());
    BuildFullScreen(*overlay, &overlay->object());
    scene.core.noRewards = BuildNoRewardNotice(&scene.overlay);
    BannerDisplay* ribbon = BuildRibbon(&scene.hud);
    if (scene.core.home) scene.core.home->gunBanner = ribbon;  // the stops' and the boss's announcement
}

}  // namespace ravel::content::services
