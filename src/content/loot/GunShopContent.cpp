#include "content/loot/GunShopContent.h"

#include <algorithm>

#include "content/kit/Icons.h"
#include "content/kit/MeshParts.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/core/Templates.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/GunBase.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/loot/GunChooseBtn.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunShop3D.h"
#include "game/loot/GunShopUI.h"
#include "game/loot/GunStats.h"

namespace ravel::content::loot {

using namespace ravel::game;
using kit::Hex;
using kit::MeshParts;
using kit::Node;

namespace {

// ---- the counter scene, in its own axes (world axes: the camera looks along
// +z from about (0, 6.5, -16.8), 26 degrees down)

constexpr float kCounterTop = 2.0f;
constexpr float kCounterZ = -7.6f;  // the counter's middle, along the view
constexpr float kStandX = 1.38f;    // the stands, left and right of the middle
constexpr float kGunLengthMin = 1.3f;
constexpr float kGunLengthMax = 2.15f;

constexpr Color kFloor = Hex(0x4A3B32);
constexpr Color kFloorBoard = Hex(0x3F322A);
constexpr Color kWall = Hex(0x2F4A44);
constexpr Color kWallTrim = Hex(0x22332F);
constexpr Color kPegboard = Hex(0xB98B5E);
constexpr Color kPegHole = Hex(0x8D6845);
constexpr Color kCounterWood = Hex(0x7B4A2A);
constexpr Color kCounterTopColor = Hex(0x3B2A20);
constexpr Color kGlass = Hex(0x5E8FA3);
constexpr Color kStandMetal = Hex(0x9AA3AD);
constexpr Color kStandFelt = Hex(0xA3262A);
constexpr Color kNeon = Hex(0xFF5A3C);
constexpr Color kSilhouette = Hex(0x1E2624);
constexpr Color kBox = Hex(0x6B7A3A);
constexpr Color kBoxDark = Hex(0x4D5A27);

void AddRoom(MeshParts& m) {
    // The floor boards and the back wall with its pegboard of guns for sale.
    m.Box({14, 0.2f, 14}, {0, -0.1f, -7}, kFloor);
    for (int i = 0; i < 7; ++i) m.Box({14, 0.02f, 0.08f}, {0, 0.01f, -13.5f + 2.0f * i}, kFloorBoard);
    m.Box({14, 11, 0.4f}, {0, 5.5f, -0.6f}, kWall);
    m.Box({14, 0.3f, 0.5f}, {0, 0.15f, -0.85f}, kWallTrim);
    m.Box({9, 3.0f, 0.1f}, {0, 4.6f, -0.85f}, kPegboard);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 14; ++col)
            m.Box({0.06f, 0.06f, 0.02f}, {-4.2f + 0.65f * col, 3.6f + 0.65f * row, -0.91f}, kPegHole);
    // Guns on the pegboard, as dark shapes behind the ones on offer.
    for (int i = 0; i < 2; ++i) {
        const float y = 4.3f + 1.2f * i;
        for (const float x : {-2.4f, 2.4f}) {
            m.Box({2.6f, 0.28f, 0.08f}, {x, y, -0.95f}, kSilhouette);
            m.Box({0.28f, 0.55f, 0.08f}, {x + 0.5f, y - 0.3f, -0.95f}, kSilhouette, {0, 0, 12});
            m.Box({0.8f, 0.4f, 0.08f}, {x + 1.2f, y - 0.1f, -0.95f}, kSilhouette);
        }
    }
    // A lit sign over the pegboard: a crosshair.
    constexpr float kSignY = 7.0f;
    m.Cylinder(0.55f, 0.08f, {0, kSignY, -0.9f}, kNeon, {90, 0, 0}, 20);
    m.Cylinder(0.42f, 0.1f, {0, kSignY, -0.92f}, kWall, {90, 0, 0}, 20);
    m.Box({1.5f, 0.1f, 0.1f}, {0, kSignY, -0.95f}, kNeon);
    m.Box({0.1f, 1.5f, 0.1f}, {0, kSignY, -0.95f}, kNeon);
    // Shelves of boxed rounds either side of the sign.
    for (const float side : {-1.0f, 1.0f}) {
        m.Box({3.2f, 0.12f, 0.5f}, {side * 3.3f, 6.6f, -1.0f}, kWallTrim);
        for (int i = 0; i < 4; ++i)
            m.Box({0.55f, 0.5f, 0.4f}, {side * (2.2f + 0.72f * i), 6.91f, -1.0f}, i % 2 ? kBox : kNeon);
    }
    // Ammunition crates stacked at the sides.
    for (const float side : {-1.0f, 1.0f}) {
        m.Box({1.6f, 1.1f, 1.2f}, {side * 4.6f, 0.55f, -2.2f}, kBox);
        m.Box({1.62f, 0.12f, 1.22f}, {side * 4.6f, 0.8f, -2.2f}, kBoxDark);
        m.Box({1.2f, 0.9f, 1.0f}, {side * 4.5f, 1.55f, -2.3f}, kBox, {0, side * 12, 0});
        m.Box({14, 11, 0.4f}, {side * 6.8f, 5.5f, -7}, kWallTrim, {0, 90, 0});
    }
}

void AddCounter(MeshParts& m) {
    // A glass-topped wooden counter across the shop.
    m.Box({8.4f, kCounterTop - 0.1f, 1.6f}, {0, (kCounterTop - 0.1f) / 2, kCounterZ}, kCounterWood);
    for (const float x : {-3, -1, 1, 3})
        m.Box({0.08f, kCounterTop - 0.5f, 0.04f}, {x, kCounterTop / 2, kCounterZ - 0.81f}, kCounterTopColor);
    m.Box({8.6f, 0.14f, 1.8f}, {0, kCounterTop - 0.05f, kCounterZ}, kCounterTopColor);
    m.Box({8.0f, 0.02f, 1.4f}, {0, kCounterTop + 0.03f, kCounterZ}, kGlass);
    // The two stands: a post with a felt cradle.
    for (const float side : {-1.0f, 1.0f}) {
        m.Cylinder(0.55f, 0.12f, {side * kStandX, kCounterTop + 0.08f, kCounterZ}, kStandMetal, {}, 16);
        m.Cylinder(0.08f, 0.5f, {side * kStandX, kCounterTop + 0.35f, kCounterZ}, kStandMetal, {}, 8);
        m.Box({1.1f, 0.08f, 0.36f}, {side * kStandX, kCounterTop + 0.62f, kCounterZ}, kStandFelt);
    }
}

// The clerk behind the counter: a broad figure with a beard, an apron and a
// cap, arms folded, facing the customer.
Object* BuildClerk(Object& root) {
    Object* clerk = Node("ShopClerk", &root, {0, 0.1f, kCounterZ + 1.9f}, {0, 180, 0});
    clerk->transform().SetLocalScale(Vec3::One() * 1.95f);
    const Color skin = Hex(0xD9A27A), beard = Hex(0x6B4226), shirt = Hex(0x8E2F2F), apron = Hex(0x3E4A3D),
                jeans = Hex(0x34466A), cap = Hex(0x2C3A4F);
    MeshParts m;
    for (const float side : {-1.0f, 1.0f}) m.Box({0.24f, 0.9f, 0.26f}, {side * 0.16f, 0.45f, 0}, jeans);
    m.Box({0.66f, 0.78f, 0.38f}, {0, 1.28f, 0}, shirt);
    m.Box({0.6f, 0.86f, 0.04f}, {0, 1.2f, 0.2f}, apron);
    // The folded arms across the chest.
    m.Box({0.72f, 0.17f, 0.2f}, {0, 1.36f, 0.3f}, shirt);
    m.Box({0.3f, 0.13f, 0.14f}, {-0.12f, 1.43f, 0.38f}, skin);
    m.Box({0.3f, 0.13f, 0.14f}, {0.12f, 1.31f, 0.38f}, skin);
    for (const float side : {-1.0f, 1.0f}) m.Box({0.16f, 0.36f, 0.2f}, {side * 0.38f, 1.5f, 0.12f}, shirt);
    m.Box({0.34f, 0.36f, 0.32f}, {0, 1.86f, 0.02f}, skin);
    m.Box({0.36f, 0.2f, 0.1f}, {0, 1.74f, 0.19f}, beard);
    m.Box({0.2f, 0.04f, 0.04f}, {0, 1.83f, 0.2f}, beard);
    for (const float side : {-1.0f, 1.0f}) m.Box({0.05f, 0.05f, 0.02f}, {side * 0.08f, 1.93f, 0.185f}, Hex(0x1B1B1B));
    m.Box({0.4f, 0.12f, 0.38f}, {0, 2.08f, 0.02f}, cap);
    m.Box({0.36f, 0.04f, 0.2f}, {0, 2.04f, 0.26f}, cap);
    m.EmitOn(*clerk, true);
    return clerk;
}

// Each model of the row laid on its stand at a length the screen can show:
// long guns a little longer than short ones, none tiny or past the stand.
void LayOnStand(GunContainer& guns) {
    guns.MakeGunList();
    for (const Ref<GunBase>& ref : guns.gunBase) {
        GunBase* model = ref.get();
        if (!model) continue;
        float length = 0;
        for (MeshRenderer* r : model->object().GetComponentsInChildren<MeshRenderer>(true)) {
            if (!r->mesh) continue;
            const Bounds& b = r->mesh->bounds();
            length = std::max(length, b.max.x - b.min.x);
        }
        if (length <= 0) continue;
        const float shown = std::clamp(length * 2.0f, kGunLengthMin, kGunLengthMax);
        model->transform().SetLocalScale(Vec3::One() * (shown / length));
    }
}

ParticleSystem* Sparkles(const char* name, Object& root, const Vec3& at) {
    Object* o = Node(name, &root, at);
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.35f;
    p->rateOverTime = 260;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.9f;
    p->startSpeed = {1.5f, 3.5f};
    p->startSize = {0.08f, 0.2f};
    p->startLifetime = {0.6f, 1.1f};
    p->startColor = kit::palette::kGold;
    p->endColor = Hex(0xFFFFFF, 0);
    p->gravityModifier = -0.15f;
    p->Stop();
    return p;
}

// ---- the screen, in scene units

constexpr float kCardX = 0.25f;
constexpr float kCardY = -0.36f;
// A card's parts are laid out at twice their size: the card rests at half scale
// (GunShopUI::kOfferScale) and the advert one beats from there.
constexpr Vec2 kCardSize{0.9f, 1.06f};
constexpr Vec2 kCardButton{0.76f, 0.19f};

Text* SceneLabel(const char* name, Object* parent, const char* key, float em, Vec2 size, Vec2 at,
                 const Color& color = kit::palette::kText) {
    Text* t = kit::Label(name, parent, "", kit::kSceneFontSize * em,
                         {size.x / kit::kTextScale, size.y / kit::kTextScale}, color);
    t->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    t->transform().SetLocalPosition({at.x, at.y, 0});
    t->raycastTarget = false;
    if (*key) t->object().AddComponent<FastLocalize>()->key = key;
    return t;
}

// The ratings: three rows of a name on the left and the rating on the right.
GunStats* BuildStats(Object* card) {
    Image* panel = kit::Panel("GunStats", card, {0.8f, 0.42f}, Hex(0x000000, 0.28f), {0, 0.12f});
    panel->raycastTarget = false;
    auto* stats = panel->object().AddComponent<GunStats>();
    const struct {
        const char* name;
        const char* key;
        Ref<Text> GunStats::*field;
    } rows[] = {{"Power", "power", &GunStats::gunPowerTxt},
                {"Speed", "speed", &GunStats::gunSpeedTxt},
                {"Ammo", "ammo", &GunStats::gunAmmoTxt}};
    float y = 0.13f;
    for (const auto& row : rows) {
        Text* name = SceneLabel(row.name, &panel->object(), row.key, 1.2f, {0.36f, 0.11f}, {-0.19f, y}, Hex(0xC8D3DD));
        name->horizontalAlignment = Text::HorizontalAlignment::Left;
        Text* value = SceneLabel("Value", &panel->object(), "", 1.35f, {0.38f, 0.11f}, {0.19f, y});
        value->horizontalAlignment = Text::HorizontalAlignment::Right;
        stats->*row.field = value;
        y -= 0.13f;
    }
    return stats;
}

// One offer: the gun's name, its ratings, its price and the button that takes
// it; the gold offer's cover when the player cannot pay, the advert one's sign.
GunChooseBtn* BuildOffer(Object* units, const char* name, float x, bool advert, Ref<GunStats>& stats) {
    Object* root = Node(name, units, {x, kCardY, 0});
    root->transform().SetLocalScale(Vec3::One() * GunShopUI::kOfferScale);
    auto* offer = root->AddComponent<GunChooseBtn>();
    Image* card = kit::Panel("Card", root, kCardSize, kit::palette::kPanel);
    card->raycastTarget = false;
    Object* face = &card->object();
    offer->nameTxt = SceneLabel("NameTxt", face, "", 1.9f, {0.82f, 0.14f}, {0, 0.43f}, kit::palette::kGold);
    stats = BuildStats(face);
    offer->priceTxt = SceneLabel("PriceTxt", face, "", 2.1f, {0.7f, 0.14f}, {0, -0.2f});

    const char* type = advert ? "chooseGun1" : "chooseGun0";
    ButtonCore* button =
        kit::Button("BtnHit", face, type, kCardButton, advert ? kit::palette::kAdvert : kit::palette::kButton);
    button->transform().SetLocalPosition({0, -0.38f, 0});
    offer->btnHit = button;
    Text* caption =
        SceneLabel("Label", &button->object(), advert ? "gunShopFree" : "storeBuy", 1.9f, {0.5f, 0.15f}, {0.06f, 0});
    caption->fontSizeMin = caption->fontSize * 0.55f;
    Object* icon = kit::MakeIcon(advert ? kit::Icon::Play : kit::Icon::Coin, &button->object(), 0.1f,
                                 advert ? kit::palette::kText : kit::palette::kGold);
    icon->transform().SetLocalPosition({-0.28f, 0, 0});

    // The advert's sign: a tag on the card's corner.
    Image* tag = kit::Panel("Reward", face, {0.26f, 0.12f}, kit::palette::kAdvert, {0.33f, 0.55f});
    tag->raycastTarget = false;
    kit::MakeIcon(kit::Icon::Play, &tag->object(), 0.08f);
    offer->reward = &tag->object();
    tag->object().SetActive(advert);

    // The cover of an offer the player cannot pay: in the button's place, not pressable.
    Image* cover = kit::Panel("NoBuy", face, kCardButton, Hex(0x55606B), {0, -0.38f});
    cover->raycastTarget = false;
    Text* noCash = SceneLabel("Label", &cover->object(), "gunShopNoCash", 1.45f, {0.66f, 0.15f}, {0, 0}, Hex(0xD5DCE2));
    noCash->fontSizeMin = noCash->fontSize * 0.5f;
    offer->noBuy = &cover->object();
    cover->object().SetActive(false);
    return offer;
}

}  // namespace

Object* BuildGunShop3D(Object& parent) {
    Object* root = Object::Create("GunShop3D", &parent);
    auto* scene = root->AddComponent<GunShop3D>();
    MeshParts m;
    AddRoom(m);
    AddCounter(m);
    m.Emit("Shop", root);
    scene->clerk = BuildClerk(*root);
    // The guns on their stands, their muzzles toward the middle, turned a
    // little to the customer.
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        Object* holder = Node(i == 0 ? "Gun0" : "Gun1", root, {side * kStandX, kCounterTop + 0.95f, kCounterZ},
                              {0, i == 0 ? 180.0f : 0.0f, side * -8});
        Object* row = Templates::Instantiate("GunContainer", holder);
        if (!row) continue;
        row->transform().SetLocalPosition({i == 0 ? -0.05f : 0.05f, 0, 0});
        auto* guns = row->GetComponent<GunContainer>();
        LayOnStand(*guns);
        (i == 0 ? scene->gun0 : scene->gun1) = guns;
    }
    scene->particleLeft = Sparkles("ParticleLeft", *root, {-kStandX, kCounterTop + 1.0f, kCounterZ - 0.3f});
    scene->particleRight = Sparkles("ParticleRight", *root, {kStandX, kCounterTop + 1.0f, kCounterZ - 0.3f});
    return root;
}

void BuildGunShop(MainSceneLayers& scene) {
    Core& core = scene.core;
    auto* shop = kit::Part<GunShopUI>(&scene.screens);
    // The fade in: drawn over the shop, letting every press through.
    shop->bkgd = kit::Cover("Bkgd", &shop->object(), Hex(0x242626), false);
    Object* units = kit::SceneRoot("Units", &shop->object());

    // The clerk's bubble, over the clerk's head.
    Image* bubble = kit::Panel("Speech", units, {0.66f, 0.13f}, kit::palette::kPanelLight, {0, 0.6f});
    bubble->raycastTarget = false;
    Image* tail = kit::Panel("Tail", &bubble->object(), {0.05f, 0.05f}, kit::palette::kPanelLight, {0, -0.065f});
    tail->shape = Image::Shape::Rectangle;
    tail->transform().SetLocalEulerAngles({0, 0, 45});
    tail->raycastTarget = false;
    shop->speech = &bubble->object();
    shop->speechTxt =
        SceneLabel("SpeechTxt", &bubble->object(), "", 0.95f, {0.6f, 0.11f}, {0, 0}, kit::palette::kTextDark);

    shop->gunBtn0 = BuildOffer(units, "GunBtn0", -kCardX, false, shop->gunStats0);
    shop->gunBtn1 = BuildOffer(units, "GunBtn1", kCardX, true, shop->gunStats1);

    ButtonCore* no = kit::Button("NoThanksBtn", units, "gunsNoThanks", {0.42f, 0.085f}, kit::palette::kButtonQuiet);
    no->transform().SetLocalPosition({0, -0.72f, 0});
    SceneLabel("Label", &no->object(), "noThanks", 1.05f, {0.38f, 0.07f}, {0, 0});
    shop->noThanksBtn = &no->object();
    no->object().SetActive(false);

    // Drawn over the offers so the fade covers them too.
    shop->bkgd->object().SetAsLastSibling();
    shop->object().SetActive(false);
    core.gunShop = shop;
}

}  // namespace ravel::content::loot
