/*
 * Lays out the whole-screen guns menu: a large display of one gun above a grid with a button for
 * each entry of GunList::guns. BuildGunsMenu creates the root with its GunsMenu component, then
 * gives that component references to the display's texts, its models and the buttons' parent as it
 * makes them. SlotAt is the one source of grid positions, used for the buttons and for what sits
 * beneath them, so the layout follows the length of the list.
 */
#include <algorithm>
#include <string>

#include "content/kit/Icons.h"
#include "content/kit/MeshParts.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/loot/LootScreens.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/loot/GunList.h"
#include "game/loot/GunMenuBtn.h"
#include "game/loot/GunsMenu.h"

namespace ravel::content::loot {

using namespace ravel::game;
using kit::Hex;

namespace {

// The thirteen buttons: four a row, the last one alone in the middle of its
// row, all on one portrait screen.
constexpr int kColumns = 4;
constexpr Vec2 kButton{0.215f, 0.215f};
// Centre to centre, so neighbouring buttons are 0.235 - 0.215 = 0.02 apart. A highlight reaches
// 0.012 past its button and has to fit in that gap.
constexpr float kPitch = 0.235f;
constexpr float kFirstRowY = 0.2f;
constexpr Color kSlot = Hex(0x4A6480);
constexpr Color kHighlight = Hex(0xFFC93C);

// Centre of button i, for i from 0 to count - 1. Each row is centred on the buttons it really
// holds: with count 13, i = 0 gives x = (0 - 1.5) * 0.235 = -0.3525, while i = 12 is alone in row
// 3 and lands at x = 0, y = 0.2 - 3 * 0.235 = -0.505.
Vec2 SlotAt(int i, int count) {
    const int row = i / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const int col = i % kColumns;
    return {(static_cast<float>(col) - (static_cast<float>(inRow) - 1) * 0.5f) * kPitch,
            kFirstRowY - static_cast<float>(row) * kPitch};
}

GunMenuBtn* GunSlot(Object* parent, int id, Vec2 at) {
    Object* slot = kit::Node(("Gun" + std::to_string(id)).c_str(), parent, {at.x, at.y, 0});
    auto* gun = slot->AddComponent<GunMenuBtn>();
    // The slots share the button type "gunMenuBtn", so this id is what tells them apart.
    gun->myID = id;
    // Made before the button, so it is drawn behind it and only a thin rim shows when it is
    // switched on.
    Image* highlight = kit::Panel("Highlight", slot, kButton + Vec2{0.024f, 0.024f}, kHighlight);
    highlight->raycastTarget = false;
    highlight->object().SetActive(false);
    gun->highlight = &highlight->object();
    ButtonCore* hit = kit::Button("BtnHit", slot, "gunMenuBtn", kButton, kSlot);
    gun->btnHit = &hit->object();
    gun->gunContainer = ShowcaseGuns(&hit->object(), {0, 0.025f}, {0.17f, 0.1f});

    // Adverts watched towards it: "1/2" over a bar, the advert's mark beside.
    Object* bar = kit::Node("RewardBar", &hit->object(), {0, -0.077f, 0});
    Image* track = kit::Panel("Track", bar, {0.185f, 0.044f}, Hex(0x0F1722));
    track->raycastTarget = false;
    Image* fill = kit::Panel("FillBar", &track->object(), {0.185f, 0.044f}, kit::palette::kAdvert);
    // As large as its track and cut horizontally by fillAmount, so progress needs no resizing; it
    // starts empty.
    fill->shape = Image::Shape::Rectangle;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    gun->fillBar = fill;
    Object* play = kit::MakeIcon(kit::Icon::Play, bar, 0.028f);
    play->transform().SetLocalPosition({-0.066f, 0, 0});
    gun->fillTxt = SceneLabel("FillTxt", bar, 0.62f, {0.1f, 0.044f}, {0.012f, 0}, kit::palette::kText);
    gun->rewardBar = bar;
    return gun;
}

// A rating of the large gun: its word over its value.
Text* Rating(Object* parent, const char* key, float x) {
    Text* label = SceneLabel("Label", parent, 0.7f, {0.3f, 0.05f}, {x, -0.13f}, Hex(0x9FB0C2));
    // key serves twice: it localizes the word and, with "Txt" added, names the value's object, as
    // in "powerTxt".
    label->object().AddComponent<FastLocalize>()->key = key;
    // One line, shrunk to fit: "VERY SLOW" is long in some languages.
    Text* value =
        SceneLabel((std::string(key) + "Txt").c_str(), parent, 1.05f, {0.3f, 0.07f}, {x, -0.19f}, kit::palette::kText);
    value->wordWrap = false;
    value->fontSizeMin = value->fontSize * 0.45f;
    return value;
}

}  // namespace

Object* BuildGunsMenu(Object& parent) {
    Object* root = kit::Node("GunMenu", &parent);
    auto* menu = root->AddComponent<GunsMenu>();
    menu->blackMat = Material::Create(Color::Black());
    kit::Cover("Bkgd", root, Hex(0x0B121B, 0.97f), true);
    Object* units = kit::SceneRoot("Units", root);

    Text* title = SceneLabel("TitleTxt", units, 1.9f, {0.8f, 0.11f}, {0, 0.97f}, kit::palette::kGold);
    title->object().AddComponent<FastLocalize>()->key = "gunsTitle";

    // The chosen gun, large, with its name and ratings.
    Image* display = kit::Panel("Display", units, {0.95f, 0.5f}, Hex(0x22344A), {0, 0.62f});
    display->raycastTarget = false;
    Object* shown = &display->object();
    menu->gunNameTxt = SceneLabel("GunNameTxt", shown, 1.35f, {0.85f, 0.08f}, {0, 0.195f}, kit::palette::kText);
    Image* spot = kit::Panel("Spot", shown, {0.5f, 0.2f}, Hex(0x2FE6FF, 0.14f), {0, 0.04f});
    spot->shape = Image::Shape::Circle;
    spot->raycastTarget = false;
    menu->activeGun = ShowcaseGuns(shown, {0, 0.04f}, {0.56f, 0.2f});
    menu->gunPowerTxt = Rating(shown, "power", -0.31f);
    menu->gunSpeedTxt = Rating(shown, "speed", 0);
    menu->gunAmmoTxt = Rating(shown, "ammo", 0.31f);

    Object* buttons = kit::Node("GunMenuButtons", units);
    menu->gunMenuButtons = buttons;
    const int count = static_cast<int>(GunList::guns.size());
    for (int id = 0; id < count; ++id) GunSlot(buttons, id, SlotAt(id, count));

    // Hint and close button hang from the last row: with 13 guns it is at -0.505, putting them at
    // -0.665 and -0.795. Another row would push both down by kPitch.
    const float lastRowY = SlotAt(count - 1, count).y;
    Text* hint = SceneLabel("HintTxt", units, 0.85f, {0.9f, 0.07f}, {0, lastRowY - 0.16f}, Hex(0x9FB0C2));
    hint->object().AddComponent<FastLocalize>()->key = "tapGunToPlay";

    ButtonCore* close = kit::Button("CloseBtn", units, "closeGuns", {0.15f, 0.15f}, kit::palette::kButtonQuiet);
    close->transform().SetLocalPosition({0, lastRowY - 0.29f, 0});  // clear of the banner
    close->object().GetComponent<Image>()->shape = Image::Shape::Circle;
    kit::MakeIcon(kit::Icon::Close, &close->object(), 0.07f);
    return root;
}

}  // namespace ravel::content::loot
