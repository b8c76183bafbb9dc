#include "content/city/VehicleMenuContent.h"

#include <string>

#include "content/kit/Icons.h"
#include "content/kit/MeshParts.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/loot/LootScreens.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/VehicleMenu.h"
#include "game/city/VehicleMenuBtn.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"

namespace ravel::content::city {

using namespace ravel::game;
using kit::Hex;
using loot::SceneLabel;

namespace {

// The models are metres long; here a scene unit is the screen's width.
constexpr float kLargeScale = 0.066f;
constexpr float kSmallScale = 0.03f;
// Turned to show the side with the bonnet to the right and a little of the
// front, then tipped toward the viewer to show a little of the top.
constexpr float kTurn = 62;
constexpr float kTip = 12;

// The placement a model copies, level with the screen: under a tipped node,
// turned about its own upright.
Object* ModelPlace(Object* parent, Vec2 at, float scale) {
    Object* tipped = kit::Node("View", parent, {at.x, at.y, 0}, {kTip, 0, 0});
    Object* place = kit::Node("VehicleRef", tipped, {}, {0, kTurn, 0});
    place->transform().SetLocalScale(Vec3::One() * scale);
    return place;
}
constexpr Color kSky = Hex(0x35506E);
constexpr Color kCard = Hex(0x22344A);
constexpr Color kAsphalt = Hex(0x2B2E33);
constexpr Color kMuted = Hex(0x9FB0C2);

Text* Localized(Text* text, const char* key) {
    text->object().AddComponent<FastLocalize>()->key = key;
    return text;
}

// The road under the large vehicle: asphalt with a kerb and a dashed middle
// line. It repeats every VehicleMenu::kRoadRepeat, so jumping back by that much
// while it scrolls does not show.
Object* BuildRoad(Object* parent, float y) {
    Object* road = kit::Node("Chunk0", parent, {VehicleMenu::kRoadRestart, y, 0});
    constexpr float kLength = 3.0f;  // covers the screen from any point of the scroll
    constexpr int kDashes = 4;       // a dash every quarter of the repeat
    kit::MeshParts m;
    m.Box({kLength, 0.12f, 0.01f}, {0, -0.06f, 0.02f}, kAsphalt);
    m.Box({kLength, 0.012f, 0.012f}, {0, 0.002f, 0.019f}, Hex(0x8D949C));
    const float pitch = VehicleMenu::kRoadRepeat / kDashes;
    for (float x = -kLength * 0.5f; x < kLength * 0.5f; x += pitch)
        m.Box({pitch * 0.5f, 0.01f, 0.004f}, {x, -0.07f, 0.028f}, Hex(0xF2D14B));
    m.Box({kLength, 0.03f, 0.012f}, {0, -0.135f, 0.019f}, Hex(0x6B7178));
    m.EmitOn(*road);
    return road;
}

// A far-off row of ruined buildings against the sky, standing still.
void BuildSkyline(Object* parent, float groundY) {
    const float heights[] = {0.12f, 0.2f, 0.09f, 0.16f, 0.24f, 0.1f, 0.18f, 0.13f};
    const float width = 1.0f / static_cast<float>(std::size(heights));
    for (size_t i = 0; i < std::size(heights); ++i) {
        const float h = heights[i];
        const float x = -0.5f + width * (static_cast<float>(i) + 0.5f);
        Image* block = kit::Panel("Building", parent, {width * 0.92f, h}, Hex(0x1D2B3C), {x, groundY + h * 0.5f});
        block->raycastTarget = false;
    }
}

VehicleMenuBtn* BuildDisplay(Object* parent, const char* name, const char* headingKey, Vec2 at) {
    Image* card = kit::Panel(name, parent, {0.42f, 0.3f}, kCard, at);
    card->raycastTarget = false;
    Object* o = &card->object();
    auto* display = o->AddComponent<VehicleMenuBtn>();
    Localized(SceneLabel("HeadingTxt", o, 0.8f, {0.4f, 0.05f}, {0, 0.115f}, kMuted), headingKey);
    Image* ground = kit::Panel("Ground", o, {0.36f, 0.02f}, kAsphalt, {0, -0.055f});
    ground->raycastTarget = false;
    display->vehicleRef = ModelPlace(o, {0, -0.045f}, kSmallScale);
    Text* name_ = SceneLabel("NameTxt", o, 0.75f, {0.4f, 0.05f}, {0, -0.11f}, kit::palette::kText);
    name_->wordWrap = false;
    name_->fontSizeMin = name_->fontSize * 0.5f;
    display->nameTxt = name_;
    // More to come: a big question mark where the model would stand.
    Object* soon = kit::Node("ComingSoon", o, {0, 0.01f, 0});
    SceneLabel("Mark", soon, 3.2f, {0.2f, 0.16f}, {0, 0}, kit::palette::kGold)->text = "?";
    soon->SetActive(false);
    display->comingSoon = soon;
    return display;
}

Object* BuildVehicleMenu(Object& holder) {
    Object* root = kit::Node("VehicleMenu", &holder);
    auto* menu = root->AddComponent<VehicleMenu>();
    kit::Cover("Bkgd", root, Hex(0x0B121B), true);  // opaque: the HUD's money shows in the menu
    Object* units = kit::SceneRoot("Units", root);

    Localized(SceneLabel("TitleTxt", units, 1.9f, {0.62f, 0.11f}, {-0.1f, 0.97f}, kit::palette::kGold),
              "vehiclesTitle");
    // The gold to spend, under the title's right end.
    Image* purse = kit::Panel("Gold", units, {0.26f, 0.07f}, Hex(0x000000, 0.35f), {0.34f, 0.97f});
    purse->raycastTarget = false;
    kit::MakeIcon(kit::Icon::Coin, &purse->object(), 0.045f, kit::palette::kGold)
        ->transform()
        .SetLocalPosition({-0.095f, 0, 0});
    menu->goldTxt = SceneLabel("GoldTxt", &purse->object(), 0.95f, {0.18f, 0.06f}, {0.025f, 0}, kit::palette::kGold);

    // The current vehicle, large, driving along the road.
    constexpr float kStageY = 0.56f;
    constexpr float kRoadY = kStageY - 0.1f;
    Image* stage = kit::Panel("Stage", units, {1.0f, 0.46f}, kSky, {0, kStageY});
    stage->raycastTarget = false;
    BuildSkyline(units, kRoadY);
    menu->chunk0 = BuildRoad(units, kRoadY);
    menu->vehicleRef = ModelPlace(units, {0, kRoadY - 0.005f}, kLargeScale);

    // Now and next, side by side.
    constexpr float kCardsY = 0.06f;
    menu->btn0 = BuildDisplay(units, "Btn0", "vehicleNow", {-0.24f, kCardsY});
    menu->btn1 = BuildDisplay(units, "Btn1", "vehicleNext", {0.24f, kCardsY});
    kit::MakeIcon(kit::Icon::Arrow, units, 0.05f, kit::palette::kGold)->transform().SetLocalPosition({0, kCardsY, 0});

    // For gold: the price, dimmed while it cannot be paid.
    ButtonCore* buy = kit::Button("PurchaseBtn", units, "purchaseVehicle", {0.62f, 0.14f}, kit::palette::kButton);
    buy->transform().SetLocalPosition({0, -0.24f, 0});
    kit::MakeIcon(kit::Icon::Coin, &buy->object(), 0.07f, kit::palette::kGold)
        ->transform()
        .SetLocalPosition({-0.22f, 0, 0});
    menu->purchaseTxt =
        SceneLabel("PurchaseTxt", &buy->object(), 1.4f, {0.42f, 0.12f}, {0.04f, 0}, kit::palette::kText);
    Image* grey = kit::Panel("PurchaseGrey", &buy->object(), {0.62f, 0.14f}, Hex(0x0B121B, 0.6f));
    grey->raycastTarget = false;
    grey->object().SetActive(false);
    menu->purchaseGrey = &grey->object();
    menu->purchaseBtn = &buy->object();

    // For adverts: the advert's mark and the count watched over a bar.
    ButtonCore* ads = kit::Button("RewardBtn", units, "rewardVehicle", {0.62f, 0.14f}, kit::palette::kAdvert);
    ads->transform().SetLocalPosition({0, -0.43f, 0});
    kit::MakeIcon(kit::Icon::Play, &ads->object(), 0.06f)->transform().SetLocalPosition({-0.22f, 0, 0});
    Image* track = kit::Panel("Track", &ads->object(), {0.38f, 0.05f}, Hex(0x0F1722), {0.05f, -0.025f});
    track->raycastTarget = false;
    Image* fill = kit::Panel("RewardFill", &track->object(), {0.38f, 0.05f}, kit::palette::kGood);
    fill->shape = Image::Shape::Rectangle;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    menu->rewardFill = fill;
    menu->rewardTxt =
        SceneLabel("RewardTxt", &ads->object(), 0.85f, {0.38f, 0.05f}, {0.05f, 0.032f}, kit::palette::kText);
    menu->rewardBtn = &ads->object();
    menu->pulser = &ads->object();

    ButtonCore* close = kit::Button("CloseBtn", units, "closeVehicles", {0.15f, 0.15f}, kit::palette::kButtonQuiet);
    close->transform().SetLocalPosition({0, -0.66f, 0});  // clear of the banner
    close->object().GetComponent<Image>()->shape = Image::Shape::Circle;
    kit::MakeIcon(kit::Icon::Close, &close->object(), 0.07f);

    root->SetActive(false);  // shown by Open
    return root;
}

}  // namespace

void RegisterVehicleMenu() { Templates::Register("VehicleMenu", BuildVehicleMenu); }

}  // namespace ravel::content::city
