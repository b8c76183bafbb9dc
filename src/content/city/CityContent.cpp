#include "content/city/CityContent.h"

#include <string>

#include "content/combat/CombatContent.h"
#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/loot/LootScreens.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/City.h"
#include "game/city/CityMenuBtn.h"
#include "game/city/CityUI.h"
#include "game/city/ProgressBarCity.h"
#include "game/city/ProgressSquare.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/localization/Localizer.h"

namespace ravel::content::city {

using namespace ravel::game;

namespace {

constexpr int kRoadsPerCity = 8;  // squares on the bar
constexpr float kSquare = 92;
constexpr float kSquareGap = 128;
// The towns, in the order the cities come (the save's cityNameLoc).
const char* const kTownKeys[] = {"cityTown0", "cityTown1", "cityTown2", "cityTown3"};
const Color kPanel = kit::Hex(0x1E2A38, 0.82f);
const Color kMuted = kit::Hex(0xB8C4D0);

// A label that takes its text from a key, in the active language.
Text* KeyLabel(const char* name, Object* parent, const char* key, float fontSize, Vec2 size,
               const Color& color = kit::palette::kText) {
    Text* label = kit::Label(name, parent, "", fontSize, size, color);
    label->object().AddComponent<FastLocalize>()->key = key;
    return label;
}

// A panel that only shows: a press on it is the screen's tap.
Image* InfoPanel(const char* name, Object& content, Vec2 size) {
    Image* panel = kit::Panel(name, &content, size, kPanel);
    panel->raycastTarget = false;
    return panel;
}

// Pinned to the top centre of the screen, `down` canvas units below its top edge.
void FromTop(Object& o, float x, float down) { UIRect::Of(o).Pin({0.5f, 1}, {x, -down}); }
void FromBottom(Object& o, float x, float up) { UIRect::Of(o).Pin({0.5f, 0}, {x, up}); }

// The destination's miles: the count, its shadow and what it counts.
void BuildMiles(CityUI& ui, Object& content) {
    Image* panel = InfoPanel("Miles", content, {640, 270});
    FromTop(panel->object(), 0, 650);
    Text* shadow = kit::Label("MileCountShadow", &panel->object(), "", 170, {600, 180}, kit::palette::kTextShadow);
    shadow->transform().SetLocalPosition({7, 22, 0});
    Text* count = kit::Label("MileCount", &panel->object(), "", 170, {600, 180}, kit::palette::kGold);
    count->transform().SetLocalPosition({0, 30, 0});
    KeyLabel("MilesLabel", &panel->object(), "cityMilesLeft", 46, {600, 70}, kMuted)
        ->transform()
        .SetLocalPosition({0, -92, 0});
    ui.mileCount = count;
    ui.mileCountShadow = shadow;
}

// The city's roads as squares; a boss road carries a red marker over its square.
void BuildProgressBar(CityUI& ui, Object& content) {
    Object* row = Object::Create("ProgressBar", &content);
    FromTop(*row, 0, 880);
    auto* bar = row->AddComponent<ProgressBarCity>();
    for (int i = 0; i < kRoadsPerCity; ++i) {
        Image* img = kit::Panel(("Square" + std::to_string(i)).c_str(), row, {kSquare, kSquare}, kit::Hex(0x909090));
        img->raycastTarget = false;
        img->transform().SetLocalPosition({(i - (kRoadsPerCity - 1) / 2.0f) * kSquareGap, 0, 0});
        auto* square = img->object().AddComponent<ProgressSquare>();
        Image* marker = kit::Panel("BossBubble", &img->object(), {56, 56}, kit::palette::kDanger);
        marker->shape = Image::Shape::Circle;
        marker->raycastTarget = false;
        marker->transform().SetLocalPosition({0, 82, 0});
        kit::Label("Mark", &marker->object(), "!", 44, {56, 56});
        marker->object().SetActive(false);
        square->bossBubble = &marker->object();
        square->squareImg = img;
        bar->progressSquares.push_back(square);
    }
    ui.progressBar = bar;

    Image* warning = kit::Panel("BossComing", &content, {620, 96}, kit::Hex(0xE33700));
    warning->raycastTarget = false;
    FromTop(warning->object(), 0, 1000);
    KeyLabel("Label", &warning->object(), "cityBossAhead", 56, {600, 90});
    warning->object().SetActive(false);
    ui.bossComing = &warning->object();
    ui.bossComingImg = warning;
}

// Where the next road ends, and how far it is.
void BuildNextStop(CityUI& ui, Object& content) {
    Image* panel = InfoPanel("NextStop", content, {920, 250});
    FromTop(panel->object(), 0, 1200);
    KeyLabel("Title", &panel->object(), "cityNextStop", 44, {860, 60}, kMuted)
        ->transform()
        .SetLocalPosition({0, 80, 0});
    ui.nextStopTxt = kit::Label("Stop", &panel->object(), "", 84, {860, 100}, kit::palette::kGold);
    ui.nextStopTxt->transform().SetLocalPosition({0, 8, 0});
    ui.roadGoalTxt = kit::Label("Goal", &panel->object(), "", 42, {860, 60});
    ui.roadGoalTxt->transform().SetLocalPosition({0, -80, 0});
}

// People saved and zombies killed, side by side.
void BuildCounts(CityUI& ui, Object& content) {
    struct Count {
        const char* name;
        const char* key;
        float x;
        Color color;
        Ref<Text> CityUI::*field;
    };
    const Count counts[] = {{"Saved", "citySaved", -240, kit::palette::kGood, &CityUI::savedAmtTxt},
                            {"Killed", "cityKilled", 240, kit::palette::kDanger, &CityUI::killedAmtTxt}};
    for (const Count& c : counts) {
        Image* panel = InfoPanel(c.name, content, {440, 170});
        FromTop(panel->object(), c.x, 1440);
        KeyLabel("Label", &panel->object(), c.key, 40, {400, 56}, kMuted)->transform().SetLocalPosition({0, 45, 0});
        Text* amount = kit::Label("Amount", &panel->object(), "0", 76, {400, 90}, c.color);
        amount->transform().SetLocalPosition({0, -22, 0});
        ui.*c.field = amount;
    }
    ui.savedTxt = ui.savedAmtTxt;
}

// A badge in the button's top corner (x -1 left, +1 right).
Image* Badge(const char* name, Object& button, Vec2 buttonSize, float side, const Color& color, Vec2 size) {
    Image* badge = kit::Panel(name, &button, size, color);
    badge->raycastTarget = false;
    badge->transform().SetLocalPosition({side * (buttonSize.x / 2 - 20), buttonSize.y / 2 - 10, 0});
    badge->object().SetActive(false);
    return badge;
}

// A padlock over a dimmed button, and the miles at which it opens. A child of
// the button, so a press on it still reaches the button, which refuses it.
Object* LockOverlay(Object& button, Vec2 size, int unlocksAt) {
    Image* dim = kit::Panel("Locked", &button, size, kit::Hex(0x000000, 0.66f));
    Object& lock = dim->object();
    Object* padlock = Object::Create("Padlock", &lock);
    padlock->transform().SetLocalPosition({0, 30, 0});
    kit::Piece(padlock, 120, Image::Shape::Ring, kit::palette::kGold, 0, 0.25f, 0.5f, 0.6f);
    kit::Piece(padlock, 120, Image::Shape::RoundedRectangle, kit::palette::kGold, 0, -0.15f, 0.8f, 0.6f, 0, 0.2f);
    kit::Piece(padlock, 120, Image::Shape::Circle, kit::Hex(0x1B2430), 0, -0.15f, 0.16f, 0.16f);
    for (Image* piece : padlock->GetComponentsInChildren<Image>()) piece->raycastTarget = false;
    // Over the button's word, which the strip hides.
    Image* strip = kit::Panel("Strip", &lock, {size.x, 90}, kit::Hex(0x10161E, 0.96f));
    strip->raycastTarget = false;
    strip->cornerRadius = 0;
    strip->transform().SetLocalPosition({0, -95, 0});
    Text* when = kit::Label("UnlocksAt", &strip->object(), "", 38, {size.x - 24, 84}, kit::palette::kGold);
    Localizer::str(when, "cityUnlocksAt", std::to_string(unlocksAt));
    return &lock;  // locked until the screen first shows and reads the miles
}

// The plain drawings of the vehicles and the safe house buttons.
void DrawCar(Object* at) {
    kit::Piece(at, 150, Image::Shape::RoundedRectangle, kit::Hex(0xD9472B), 0, 0.05f, 0.95f, 0.32f, 0, 0.3f);
    kit::Piece(at, 150, Image::Shape::RoundedRectangle, kit::Hex(0xD9472B), -0.1f, 0.3f, 0.5f, 0.28f, 0, 0.3f);
    kit::Piece(at, 150, Image::Shape::RoundedRectangle, kit::Hex(0xA8F2FF), -0.1f, 0.3f, 0.38f, 0.18f, 0, 0.3f);
    kit::Piece(at, 150, Image::Shape::Circle, kit::Hex(0x1B2430), -0.28f, -0.14f, 0.24f, 0.24f);
    kit::Piece(at, 150, Image::Shape::Circle, kit::Hex(0x1B2430), 0.28f, -0.14f, 0.24f, 0.24f);
}

void DrawHouse(Object* at) {
    kit::Piece(at, 150, Image::Shape::Rectangle, kit::Hex(0x8B5A2B), 0, 0.3f, 0.62f, 0.62f, 45, 0.1f);
    kit::Piece(at, 150, Image::Shape::Rectangle, kit::Hex(0xF4EFE6), 0, -0.12f, 0.72f, 0.5f);
    kit::Piece(at, 150, Image::Shape::Rectangle, kit::Hex(0x8B5A2B), 0, -0.2f, 0.2f, 0.34f);
}

// One of the three menu buttons, a picture over its word.
CityMenuBtn* MenuButton(const char* name, Object& content, const char* type, float x, const char* wordKey,
                        void (*draw)(Object*)) {
    const Vec2 size{330, 290};
    ButtonCore* button = kit::Button(name, &content, type, size, kit::palette::kButton);
    FromBottom(button->object(), x, 830);
    auto* menu = button->object().AddComponent<CityMenuBtn>();
    if (draw) {
        Object* picture = Object::Create("Picture", &button->object());
        picture->transform().SetLocalPosition({0, 40, 0});
        draw(picture);
        for (Image* piece : picture->GetComponentsInChildren<Image>()) piece->raycastTarget = false;
    }
    KeyLabel("Label", &button->object(), wordKey, 50, {size.x - 20, 70})->transform().SetLocalPosition({0, -95, 0});
    Image* fresh = Badge("New", button->object(), size, 1, kit::palette::kDanger, {150, 64});
    KeyLabel("Label", &fresh->object(), "cityNew", 38, {140, 60});
    menu->newObj = &fresh->object();
    return menu;
}

void BuildMenuButtons(CityUI& ui, Object& content) {
    // The guns: the guns themselves over the word, as the guns menu shows them.
    CityMenuBtn* guns = MenuButton("GunsBtn", content, "cityBtn0", -380, "gunsTitle", nullptr);
    Object* units = kit::SceneRoot("Units", &guns->object());
    loot::ShowcaseGuns(units, {0, 0.035f}, {0.19f, 0.1f});
    CityMenuBtn* vehicles = MenuButton("VehiclesBtn", content, "cityBtn1", 0, "cityVehicles", DrawCar);
    CityMenuBtn* safe = MenuButton("SafeHouseBtn", content, "cityBtn2", 380, "safeHouse", DrawHouse);
    Image* cash = Badge("Earnings", safe->object(), {330, 290}, -1, kit::palette::kGold, {90, 90});
    cash->shape = Image::Shape::Circle;
    kit::MakeIcon(kit::Icon::Coin, &cash->object(), 64, kit::Hex(0x1B2430));
    safe->earnings = &cash->object();
    vehicles->locked = LockOverlay(vehicles->object(), {330, 290}, CityUI::kVehiclesAt);
    safe->locked = LockOverlay(safe->object(), {330, 290}, CityUI::kSafeHouseAt);
    ui.cityMenuBtns = {safe, vehicles, guns};
}

// Auto-aim on the right, the store's "remove adverts" on the left, above the menu buttons.
void BuildSwitches(CityUI& ui, Object& content) {
    ButtonCore* aim = kit::Button("AutoAimBtn", &content, "toggleAim", {480, 120}, kPanel);
    FromBottom(aim->object(), 300, 1090);
    Text* word = KeyLabel("Label", &aim->object(), "cityAutoAim", 44, {300, 100});
    word->transform().SetLocalPosition({-70, 0, 0});
    Object* units = kit::SceneRoot("Units", &aim->object());
    units->transform().SetLocalPosition({150, 0, 0});
    ui.autoAim = combat::BuildAutoAimToggle(*units);

    ButtonCore* ads = kit::Button("RemoveAdsBtn", &content, "removeAds", {480, 120}, kit::palette::kAdvert);
    FromBottom(ads->object(), -300, 1090);
    Text* adsWord = KeyLabel("Label", &ads->object(), "qzo_remove_ads", 44, {440, 100});
    adsWord->object().GetComponent<FastLocalize>()->forceCaps = true;
    ui.removeAdsBtn = &ads->object();
}

}  // namespace

// The city screen over the street: the whole screen is its "tap to play"
// button, so the tap is its first target, and everything on it (a later
// child) takes its own presses first.
void Build(MainSceneLayers& scene) {
    auto* cityUI = kit::Part<CityUI>(&scene.screens);
    Object& screen = cityUI->object();
    auto* cover = screen.AddComponent<Image>();
    cover->rect().Stretch();
    cover->color = kit::Hex(0x000000, 0.35f);
    screen.AddComponent<ButtonCore>()->buttonID = "tapToPlay";
    cityUI->mileTweener = Object::Create("MileTweener", &screen);

    Object* content = Object::Create("MainContent", &screen);
    UIRect::Of(*content).Stretch();
    cityUI->mainContent = content;
    Text* town = kit::Label("CityName", content, "", 100, {1100, 130});
    FromTop(town->object(), 0, 330);
    cityUI->cityNameTxt = town;
    for (const char* key : kTownKeys) cityUI->townNames.emplace_back(key);
    // The player's level on the left, the street the tap starts on the right.
    Text* level = kit::Label("Level", content, "", 60, {440, 80}, kit::palette::kGold);
    FromTop(level->object(), -230, 440);
    cityUI->levelTxt = level;
    Text* street = kit::Label("Street", content, "", 60, {440, 80});
    FromTop(street->object(), 230, 440);
    cityUI->streetTxt = street;
    BuildMiles(*cityUI, *content);
    BuildProgressBar(*cityUI, *content);
    BuildNextStop(*cityUI, *content);
    BuildCounts(*cityUI, *content);
    BuildSwitches(*cityUI, *content);
    BuildMenuButtons(*cityUI, *content);

    // Narrow enough that its beat (a quarter wider) stays on the screen.
    Text* prompt = KeyLabel("TapToPlayTxt", &screen, "tapToPlay", 96, {960, 180});
    prompt->rect().Pin({0.5f, 0}, {0, 540});
    cityUI->tapToPlayTxt = prompt;

    // Over everything while the city map is rebuilt; it takes no presses.
    Image* fade = kit::Cover("BlackFade", &screen, kit::Hex(0x000000, 0), false);
    fade->object().SetActive(false);
    cityUI->blackFade = fade;
    screen.SetActive(false);
    scene.core.cityUI = cityUI;
}

void RegisterTemplates() {
    Templates::Register("City", [](Object& holder) {
        Object* root = Object::Create("City", &holder);
        root->AddComponent<City>();
        return root;
    });
}

}  // namespace ravel::content::city
