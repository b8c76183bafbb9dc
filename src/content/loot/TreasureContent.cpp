#include "content/loot/TreasureContent.h"

#include "content/kit/Icons.h"
#include "content/kit/MeshParts.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/core/MainUI.h"
#include "game/localization/FastLocalize.h"
#include "game/loot/GenericGift.h"
#include "game/loot/Treasure.h"
#include "game/loot/TreasureUI.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::content::loot {

using namespace ravel::game;
using kit::Hex;

namespace {

// The chest, in its own units (one is a street unit once it is on the
// vehicle): it faces +x, its lid hinged along the back top edge. Its bottom
// sits a little into the road it lands on.
constexpr float kBottom = 0.3f;
constexpr float kDepth = 1.1f;   // along x
constexpr float kWidth = 1.8f;   // along z
constexpr float kHeight = 0.8f;  // the body
constexpr float kLid = 0.32f;
constexpr Color kWood = Hex(0x8A4B22);
constexpr Color kWoodDark = Hex(0x5E3114);
constexpr Color kIron = Hex(0x3B3F46);
constexpr Color kBrass = Hex(0xE0A526);
constexpr Color kGoldCoin = Hex(0xFFC93C);
constexpr Color kGoldDeep = Hex(0xE39B12);

void BuildBody(Object& root) {
    kit::MeshParts m;
    const float top = kBottom + kHeight;
    const float midY = kBottom + kHeight / 2;
    // Walls round an open top, so the gold and the survivor show inside.
    constexpr float wall = 0.1f;
    m.Box({kDepth, wall, kWidth}, {0, kBottom + wall / 2, 0}, kWoodDark);
    m.Box({wall, kHeight, kWidth}, {kDepth / 2 - wall / 2, midY, 0}, kWood);
    m.Box({wall, kHeight, kWidth}, {-kDepth / 2 + wall / 2, midY, 0}, kWood);
    m.Box({kDepth, kHeight, wall}, {0, midY, kWidth / 2 - wall / 2}, kWood);
    m.Box({kDepth, kHeight, wall}, {0, midY, -kWidth / 2 + wall / 2}, kWood);
    m.Box({kDepth - 2 * wall, kHeight * 0.6f, kWidth - 2 * wall}, {0, kBottom + kHeight * 0.3f, 0}, kWoodDark);
    // Iron bands round the body, brass corners and the lock plate in front.
    for (const float z : {-kWidth * 0.3f, kWidth * 0.3f}) {
        m.Box({kDepth + 0.03f, 0.06f, 0.12f}, {0, top - 0.03f, z}, kIron);
        m.Box({0.03f, kHeight, 0.12f}, {kDepth / 2 + 0.01f, midY, z}, kIron);
    }
    for (const float z : {-kWidth / 2, kWidth / 2})
        for (const float x : {-kDepth / 2, kDepth / 2}) m.Box({0.1f, kHeight + 0.02f, 0.1f}, {x, midY, z}, kBrass);
    m.Box({0.05f, 0.22f, 0.2f}, {kDepth / 2 + 0.03f, top - 0.12f, 0}, kBrass);
    m.Box({0.05f, 0.07f, 0.05f}, {kDepth / 2 + 0.06f, top - 0.15f, 0}, kIron);
    m.Emit("Body", &root, true);
}

// The lid on its hinge; it swings up and back about its local z.
Object* BuildLid(Object& root) {
    Object* hinge = kit::Node("TreasureCap", &root, {-kDepth / 2, kBottom + kHeight, 0});
    kit::MeshParts m;
    m.Box({kDepth, kLid * 0.5f, kWidth}, {kDepth / 2, kLid * 0.25f, 0}, kWood);
    m.Cylinder(kDepth / 2, kWidth, {kDepth / 2, kLid * 0.5f, 0}, kWood, {90, 0, 0}, 12);
    for (const float z : {-kWidth * 0.3f, kWidth * 0.3f})
        m.Cylinder(kDepth / 2 + 0.02f, 0.12f, {kDepth / 2, kLid * 0.5f, z}, kIron, {90, 0, 0}, 12);
    for (const float z : {-kWidth / 2, kWidth / 2})
        m.Cylinder(kDepth / 2 + 0.015f, 0.08f, {kDepth / 2, kLid * 0.5f, z}, kBrass, {90, 0, 0}, 12);
    m.Box({0.05f, 0.16f, 0.2f}, {kDepth + 0.02f, kLid * 0.2f, 0}, kBrass);
    m.Emit("Lid", hinge);
    return hinge;
}

// Coins heaped just under the rim.
Object* BuildGold(Object& root) {
    Object* gold = kit::Node("CashHolder", &root, {0, kBottom + kHeight * 0.62f, 0});
    kit::MeshParts m;
    m.Sphere(0.5f, {0, 0, 0}, kGoldDeep, {0.9f, 0.35f, 1.6f});
    const Vec3 coins[] = {{0.1f, 0.22f, -0.4f},  {-0.15f, 0.2f, 0.25f},  {0.2f, 0.18f, 0.55f}, {-0.2f, 0.24f, -0.1f},
                          {0.05f, 0.26f, 0.05f}, {0.25f, 0.16f, -0.65f}, {-0.1f, 0.2f, 0.7f}};
    int i = 0;
    for (const Vec3& at : coins) {
        m.Cylinder(0.12f, 0.03f, at, kGoldCoin, {static_cast<float>(20 + 25 * (i % 3)), 30.0f * i, 0});
        ++i;
    }
    m.Sphere(0.07f, {-0.05f, 0.3f, -0.45f}, Hex(0xE84A5F));  // a ruby
    m.Sphere(0.06f, {0.15f, 0.28f, 0.4f}, Hex(0x4AA8E8));    // a sapphire
    m.EmitOn(*gold);
    return gold;
}

// A bubble over the chest with its tail down to it, saying key at em times
// the body text (before the bubble's own scale).
Object* Bubble(const char* name, Object* parent, const char* key, Vec2 at, Vec2 size, float em) {
    Object* holder = Object::Create(name, parent);
    holder->transform().SetLocalPosition({at.x, at.y, 0});
    Image* tail = kit::Panel("Tail", holder, {0.08f, 0.08f}, kit::palette::kPanelLight, {0.06f, -size.y / 2});
    tail->transform().SetLocalEulerAngles({0, 0, 45});
    tail->raycastTarget = false;
    Image* body = kit::Panel("Body", holder, size, kit::palette::kPanelLight);
    body->raycastTarget = false;
    Text* text =
        kit::Label("Txt", &body->object(), "", kit::kSceneFontSize * em,
                   {(size.x - 0.06f) / kit::kTextScale, (size.y - 0.03f) / kit::kTextScale}, kit::palette::kTextDark);
    text->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    text->object().AddComponent<FastLocalize>()->key = key;
    return holder;
}

// A run of the "You Beat r% of Players!" line.
Text* Run(const char* name, Object* parent, const Color& color, float y) {
    Text* run =
        kit::Label(name, parent, "", kit::kSceneFontSize * 1.25f, {2 / kit::kTextScale, 0.2f / kit::kTextScale}, color);
    run->fontSizeMin = 0;
    run->wordWrap = false;
    run->horizontalAlignment = Text::HorizontalAlignment::Left;
    run->rect().pivot = {0, 0.5f};
    run->transform().SetLocalPosition({0, y, 0});
    run->transform().SetLocalScale(Vec3::One() * TreasureUI::kRunScale);
    return run;
}

}  // namespace

Object* BuildTreasure(Object& holder) {
    Object* root = Object::Create("Treasure", &holder);
    // One chest unit is a street unit under the boss, who stands at scale 6.
    root->transform().SetLocalScale(Vec3::One() / 6);
    auto* chest = root->AddComponent<Treasure>();
    BuildBody(*root);
    chest->cashHolder = BuildGold(*root);
    chest->treasureCap = BuildLid(*root);
    // The survivor waits inside, facing out of the chest, shown when it opens;
    // climbed out, they stand on the gold, up to the waist in the chest.
    Object* standing = kit::Node("RunnerHolder", root, {0, 0.45f, 0});
    if (RunningMan* man = RunningMan::Load("RunningMan", standing)) {
        man->transform().SetLocalPosition({0, Treasure::kRunnerHidden, 0});
        man->transform().SetLocalEulerAngles({0, 90, 0});
        man->object().SetActive(false);
        chest->runner = man;
    }
    root->SetActive(false);  // dropped by the street runner
    return root;
}

void BuildTreasureUI(MainSceneLayers& scene) {
    Object* units = kit::SceneRoot("TreasureUI", &scene.hud);
    auto* screen = units->AddComponent<TreasureUI>();

    // The line over the chest: how many players this win beat.
    Object* line = Object::Create("BeatLine", units);
    line->transform().SetLocalPosition({0, 0.62f, 0});
    Image* card = kit::Panel("Card", line, {0.94f, 0.15f}, kit::palette::kPanel);
    card->raycastTarget = false;
    screen->txt = Run("Txt", line, kit::palette::kText, 0);
    screen->percentTxt = Run("PercentTxt", line, Hex(0xFFFE00), 0);
    screen->afterTxt = Run("AfterTxt", line, kit::palette::kText, 0);

    screen->speechBubble = Bubble("SpeechBubble", units, "treasureLetMeOut", {-0.02f, 0.08f}, {0.56f, 0.15f}, 1.1f);
    screen->thanksBubble = Bubble("ThanksBubble", units, "happyResponse1", {-0.02f, 0.2f}, {0.8f, 0.21f}, 1.6f);

    ButtonCore* open = kit::Button("OpenBtn", units, "TreasureOpen", {0.5f, 0.12f}, kit::palette::kAdvert);
    open->transform().SetLocalPosition({0, -0.5f, 0});
    // The caption right of the advert sign, shrinking before it reaches it.
    Text* caption = kit::Label("Label", &open->object(), "", 0.042f, {0.36f, 0.1f});
    caption->transform().SetLocalPosition({0.045f, 0, 0});
    caption->object().AddComponent<FastLocalize>()->key = "openChest";
    kit::MakeIcon(kit::Icon::Play, &open->object(), 0.055f)->transform().SetLocalPosition({-0.19f, 0, 0});
    screen->openBtn = &open->object();

    ButtonCore* no = kit::Button("NoThanksBtn", units, "TreasureNoThanks", {0.38f, 0.09f}, kit::palette::kButtonQuiet);
    no->transform().SetLocalPosition({0, -0.68f, 0});
    kit::Caption(&no->object(), "", 0.034f)->object().AddComponent<FastLocalize>()->key = "noThanks";
    screen->noThanksBtn = &no->object();

    units->SetActive(false);
    if (scene.core.mainUI) scene.core.mainUI->treasure = screen;
}

void BuildGenericGift(MainSceneLayers& scene) {
    Object* root = Object::Create("GenericGift", &scene.screens);
    auto* gift = root->AddComponent<GenericGift>();
    kit::Cover("Bkgd", root, kit::palette::kDim, true);
    Object* units = kit::SceneRoot("Units", root);
    kit::Panel("Panel", units, {0.8f, 0.7f}, kit::palette::kPanel, {0, 0.02f});

    Text* title = kit::Label("TitleTxt", units, "", kit::kSceneFontSize * 1.6f,
                             {0.72f / kit::kTextScale, 0.16f / kit::kTextScale}, kit::palette::kGold);
    title->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    title->transform().SetLocalPosition({0, 0.25f, 0});
    gift->titleTxt = title;

    // The cash: a big coin and the amount beside it.
    Object* cash = Object::Create("Cash", units);
    cash->transform().SetLocalPosition({0, 0.04f, 0});
    Image* glow = kit::Panel("Glow", cash, {0.3f, 0.3f}, Hex(0xFFC93C, 0.18f), {-0.14f, 0});
    glow->shape = Image::Shape::Circle;
    glow->raycastTarget = false;
    kit::MakeIcon(kit::Icon::Coin, cash, 0.16f, kit::palette::kGold)->transform().SetLocalPosition({-0.14f, 0, 0});
    Text* amount = kit::Label("RewardAmtTxt", cash, "", kit::kSceneFontSize * 1.9f,
                              {0.36f / kit::kTextScale, 0.16f / kit::kTextScale}, kit::palette::kText);
    amount->horizontalAlignment = Text::HorizontalAlignment::Left;
    amount->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    amount->rect().pivot = {0, 0.5f};
    amount->transform().SetLocalPosition({-0.03f, 0, 0});
    gift->rewardAmtTxt = amount;

    ButtonCore* ok = kit::Button("GiftOk", units, "giftOk", {0.5f, 0.12f}, kit::palette::kButton);
    ok->transform().SetLocalPosition({0, -0.19f, 0});
    kit::Caption(&ok->object(), "", 0.045f)->object().AddComponent<FastLocalize>()->key = "collect";
    gift->pulser = &ok->object();

    root->SetActive(false);
    scene.core.genericGift = gift;
}

}  // namespace ravel::content::loot
