#include "content/safehouse/SafeHouseLiveContent.h"

#include <string>

#include "content/kit/Icons.h"
#include "content/kit/MeshParts.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/safehouse/SafeHouseLive.h"
#include "game/safehouse/SafeHouseLiveUI.h"
#include "game/safehouse/UpgradeIdleBtn.h"

namespace ravel::content::safehouse {

using namespace ravel::game;
using kit::Hex;
using kit::MeshParts;

namespace {

// ---- the screen's colours
constexpr Color kBand = Hex(0x101822);
constexpr Color kCard = Hex(0x22344A);
constexpr Color kCardEdge = Hex(0x3A5270);
constexpr Color kTrack = Hex(0x0B121B);
constexpr Color kMuted = Hex(0x9FB0C2);
constexpr Color kFast = Hex(0xFF47B2);
constexpr Color kPay = Hex(0xFFAC00);

// A label in scene units: em of the body text, a box of size, centred at `at`.
Text* Words(const char* name, Object* parent, const char* key, float em, Vec2 size, Vec2 at,
            const Color& color = kit::palette::kText) {
    Text* t = kit::Label(name, parent, "", kit::kSceneFontSize * em, size * (1 / kit::kTextScale), color);
    t->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    t->transform().SetLocalPosition({at.x, at.y, 0});
    t->raycastTarget = false;
    t->wordWrap = false;
    t->fontSizeMin = t->fontSize * 0.5f;
    if (*key) t->object().AddComponent<FastLocalize>()->key = key;
    return t;
}

Image* Quiet(Image* image) {
    image->raycastTarget = false;
    return image;
}

// A bar of `size` that fills from the left: its track and the fill.
Image* FillBar(const char* name, Object* parent, Vec2 size, Vec2 at, const Color& color) {
    Image* track = Quiet(kit::Panel(name, parent, size, kTrack, at));
    Image* fill = Quiet(kit::Panel("Fill", &track->object(), size - Vec2{0.008f, 0.008f}, color));
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    return fill;
}

// ---- the cash box at the top: the money in it, how full, the next pay, collecting
void BuildCashBox(SafeHouseLiveUI& ui, Object* units) {
    Image* panel = Quiet(kit::Panel("CashPanel", units, {0.94f, 0.27f}, kCard, {0, 0.72f}));
    Object* p = &panel->object();

    // The box itself: a gold chest with a coin on its lid, which pulses when full.
    Object* box = kit::Node("CashBox", p, {-0.34f, 0.01f, 0});
    Quiet(kit::Panel("Body", box, {0.17f, 0.13f}, Hex(0x9A6A2F), {0, -0.02f}));
    Quiet(kit::Panel("Lid", box, {0.19f, 0.05f}, Hex(0xC98B3A), {0, 0.055f}));
    Quiet(kit::Panel("Band", box, {0.03f, 0.13f}, kit::palette::kGold, {0, -0.01f}));
    kit::MakeIcon(kit::Icon::Coin, box, 0.07f)->transform().SetLocalPosition({0, 0.09f, 0});
    ui.cashBox = box;

    Words("CashBoxTxt", p, "idleCashBox", 0.7f, {0.5f, 0.05f}, {0.08f, 0.095f}, kMuted);
    ui.cashTxt = Words("CashTxt", p, "", 1.6f, {0.5f, 0.09f}, {0.08f, 0.035f}, kit::palette::kGold);
    ui.cashFill = FillBar("CashMeter", p, {0.56f, 0.04f}, {0.08f, -0.035f}, kit::palette::kGold);

    // The next pay: a thin bar that fills once a pay period.
    Object* jobBar = kit::Node("JobBar", p, {0.08f, -0.09f, 0});
    Words("NextPayTxt", jobBar, "idleNextPay", 0.55f, {0.2f, 0.035f}, {-0.18f, 0}, kMuted)->horizontalAlignment =
        Text::HorizontalAlignment::Left;
    ui.jobFill = FillBar("JobMeter", jobBar, {0.34f, 0.022f}, {0.1f, 0}, kPay);
    ui.jobBar = jobBar;

    // Full: the collect button takes the bar's place.
    ButtonCore* collect = kit::Button("CollectBtn", p, "cashBox", {0.5f, 0.075f}, kit::palette::kButton);
    collect->transform().SetLocalPosition({0.08f, -0.085f, 0});
    Words("CollectTxt", &collect->object(), "collect", 0.8f, {0.26f, 0.06f}, {-0.09f, 0});
    ui.cashBoxCollectTxt =
        Words("CollectCashTxt", &collect->object(), "", 0.9f, {0.2f, 0.06f}, {0.14f, 0}, kit::palette::kGold);
    collect->object().SetActive(false);
    ui.collectBtn = &collect->object();

    auto* burst = Object::Create("CollectBurst", &collect->object())->AddComponent<ParticleSystem>();
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = 0.2f;
    burst->rateOverTime = 200;
    burst->startSpeed = {150, 400};
    burst->startSize = {12, 28};
    burst->startLifetime = {0.4f, 0.8f};
    burst->startColor = kit::palette::kGold;
    burst->endColor = Hex(0xFFB400, 0);
    ui.collectBtnExplode = burst;

    // Faster income: a pink badge on the box's corner.
    Image* fast = Quiet(kit::Panel("DoubleSpeeder", p, {0.24f, 0.06f}, kFast, {0.33f, 0.1f}));
    Words("FastTxt", &fast->object(), "idleFast", 0.65f, {0.22f, 0.05f}, {});
    fast->object().SetActive(false);
    ui.doubleSpeeder = &fast->object();
}

// ---- one upgrade card: its name, what it gives now, its price, and a dark
// veil while the player cannot pay
UpgradeIdleBtn* UpgradeCard(SafeHouseLiveUI& ui, Object* parent, int id, const char* key, kit::Icon icon, Vec2 at) {
    constexpr Vec2 kSize{0.455f, 0.2f};
    const bool advert = id == 3;
    ButtonCore* button = kit::Button(("Upgrade" + std::to_string(id)).c_str(), parent, "upgradeIdle", kSize,
                                     advert ? Hex(0x6B2A58) : kCardEdge);
    Object* b = &button->object();
    b->transform().SetLocalPosition({at.x, at.y, 0});
    auto* up = b->AddComponent<UpgradeIdleBtn>();
    up->_id = id;
    Quiet(kit::Panel("Face", b, kSize - Vec2{0.012f, 0.012f}, advert ? Hex(0x4A1D3E) : kCard));

    Object* mark = kit::MakeIcon(icon, b, 0.05f);
    mark->transform().SetLocalPosition({-0.18f, 0.06f, 0});
    Words("NameTxt", b, key, 0.62f, {0.33f, 0.045f}, {0.03f, 0.06f}, kMuted);
    up->valueTxt = Words("ValueTxt", b, "", 1.15f, {0.4f, 0.06f}, {0, 0.005f});

    Image* pill = Quiet(kit::Panel("Price", b, {0.3f, 0.055f}, advert ? kit::palette::kAdvert : kTrack, {0, -0.062f}));
    if (advert) {
        Object* play = kit::MakeIcon(kit::Icon::Play, &pill->object(), 0.035f);
        up->rewardVideoIcon = play;
        up->valueTxt->text = "05:00";  // what the advert gives
        up->rewardTimerTxt = Words("TimerTxt", &pill->object(), "", 0.85f, {0.28f, 0.05f}, {});
        up->rewardTimerTxt->object().SetActive(false);
    } else {
        up->costTxt = Words("CostTxt", &pill->object(), "", 0.85f, {0.28f, 0.05f}, {}, kit::palette::kGold);
    }

    // The veil lets the press through to the button, which refuses it.
    Image* veil = Quiet(kit::Panel("Unavailable", b, kSize, Hex(0x05080C, 0.55f)));
    veil->object().SetActive(false);
    up->unavailable = &veil->object();
    ui.upgradeBtns.push_back(up);
    return up;
}

// ---- the panel of the first visit
void BuildInfo(Core& core, Object* screen) {
    Object* info = kit::Node("SafeHouseInfo", screen);
    kit::Cover("Dim", info, kit::palette::kDim, true);
    Object* units = kit::SceneRoot("Units", info);
    Image* panel = kit::Panel("Panel", units, {0.84f, 0.5f}, Hex(0x1E2A38), {0, 0.05f});
    Object* p = &panel->object();
    Object* heart = kit::MakeIcon(kit::Icon::Heart, p, 0.08f);
    heart->transform().SetLocalPosition({0, 0.18f, 0});
    Words("TitleTxt", p, "idleInfoTitle", 1.25f, {0.74f, 0.07f}, {0, 0.1f}, kit::palette::kGold);
    Text* body = Words("BodyTxt", p, "idleInfoText", 0.8f, {0.72f, 0.18f}, {0, -0.03f});
    body->wordWrap = true;
    ButtonCore* ok = kit::Button("GotItBtn", p, "closeSafeHouseInfo", {0.4f, 0.085f}, kit::palette::kButton);
    ok->transform().SetLocalPosition({0, -0.18f, 0});
    Words("GotItTxt", &ok->object(), "gotIt", 0.95f, {0.36f, 0.07f}, {});
    info->SetActive(false);
    core.safeHouseInfo = info;
}

// ---- the room: a warm, lived-in shelter, boarded up against the street

constexpr Color kPlank = Hex(0x8A5A3C);
constexpr Color kPlankDark = Hex(0x74492F);
constexpr Color kFloorJoint = Hex(0x3A2416);
constexpr Color kWall = Hex(0xC9B08E);
constexpr Color kWallLow = Hex(0x6E7F63);
constexpr Color kBoard = Hex(0x9C7048);
constexpr Color kNight = Hex(0x1E2B45);
constexpr Color kRug = Hex(0xB5443A);
constexpr Color kRugEdge = Hex(0xE0B43A);
constexpr Color kWood = Hex(0x6B4328);
constexpr Color kBlanket = Hex(0x3C7DB5);
constexpr Color kSheet = Hex(0xEDE6D6);
constexpr Color kCrate = Hex(0xB08A55);
constexpr Color kCan = Hex(0xD9D9D9);
constexpr Color kLeaf = Hex(0x4E9A47);
constexpr Color kPot = Hex(0xB5613A);
constexpr Color kBulb = Hex(0xFFE08A);
constexpr Color kSofa = Hex(0x5B7F3A);
constexpr Color kSofaDark = Hex(0x46652B);
constexpr Color kRadio = Hex(0x33302C);

// The room's floor lies at y kFloor; the camera looks in from -z.
constexpr float kFloorY = -7.4f;
constexpr float kLeft = -4.4f, kRight = 1.0f, kBack = 7.6f, kFront = -3;
constexpr float kRugZ = 2.9f;

void BuildRoomShell(Object* room) {
    MeshParts shell;
    const float width = kRight - kLeft, midX = (kLeft + kRight) / 2, depth = kBack - kFront,
                midZ = (kBack + kFront) / 2;
    // Floorboards running into the room, alternating in shade.
    shell.Box({width, 0.1f, depth}, {midX, kFloorY - 0.12f, midZ}, kFloorJoint);
    const int boards = 10;
    for (int i = 0; i < boards; ++i) {
        const float w = width / boards;
        shell.Box({w * 0.97f, 0.1f, depth}, {kLeft + w * (static_cast<float>(i) + 0.5f), kFloorY - 0.05f, midZ},
                  i % 2 ? kPlank : kPlankDark);
    }
    // Walls: plaster over a painted dado.
    shell.Box({width, 5, 0.2f}, {midX, kFloorY + 2.5f, kBack}, kWall);
    shell.Box({width, 1.1f, 0.22f}, {midX, kFloorY + 0.55f, kBack - 0.02f}, kWallLow);
    for (float x : {kLeft, kRight}) {
        shell.Box({0.2f, 5, depth}, {x, kFloorY + 2.5f, midZ}, kWall);
        shell.Box({0.22f, 1.1f, depth}, {x + (x < midX ? 0.02f : -0.02f), kFloorY + 0.55f, midZ}, kWallLow);
    }
    // A boarded window on the back wall, the night showing between the boards.
    shell.Box({1.6f, 1.2f, 0.05f}, {midX + 1.1f, kFloorY + 2.6f, kBack - 0.12f}, kNight);
    for (int i = 0; i < 3; ++i)
        shell.Box({1.9f, 0.22f, 0.08f}, {midX + 1.1f, kFloorY + 2.2f + 0.38f * static_cast<float>(i), kBack - 0.18f},
                  kBoard, {0, 0, i == 1 ? -8.0f : 6.0f});
    // A round rug in the middle, where the residents gather.
    shell.Cylinder(1.45f, 0.03f, {midX, kFloorY + 0.015f, kRugZ}, kRugEdge, {}, 20);
    shell.Cylinder(1.3f, 0.04f, {midX, kFloorY + 0.02f, kRugZ}, kRug, {}, 20);
    shell.Emit("Shell", room);
}

void BuildFurniture(Object* room) {
    MeshParts f;
    // Bunk beds against the left wall.
    const float bedX = kLeft + 0.55f;
    for (float z : {4.7f, 6.7f}) {
        for (float y : {0.35f, 1.45f}) {
            f.Box({0.9f, 0.12f, 1.9f}, {bedX, kFloorY + y, z}, kWood);
            f.Box({0.82f, 0.14f, 1.8f}, {bedX, kFloorY + y + 0.12f, z}, kSheet);
            f.Box({0.84f, 0.1f, 1.1f}, {bedX, kFloorY + y + 0.2f, z - 0.3f}, kBlanket);
            f.Box({0.5f, 0.1f, 0.3f}, {bedX, kFloorY + y + 0.24f, z + 0.7f}, kSheet);
        }
        for (float dz : {-0.93f, 0.93f})
            for (float dx : {-0.42f, 0.42f}) f.Box({0.08f, 1.8f, 0.08f}, {bedX + dx, kFloorY + 0.9f, z + dz}, kWood);
    }
    // A table with two stools by the window.
    const Vec3 table{kRight - 1.4f, kFloorY, 6.6f};
    f.Box({1.3f, 0.08f, 0.8f}, {table.x, table.y + 0.75f, table.z}, kWood);
    for (float dx : {-0.55f, 0.55f})
        for (float dz : {-0.3f, 0.3f})
            f.Box({0.07f, 0.75f, 0.07f}, {table.x + dx, table.y + 0.37f, table.z + dz}, kWood);
    f.Cylinder(0.09f, 0.18f, {table.x - 0.3f, table.y + 0.88f, table.z}, kCan);
    f.Cylinder(0.09f, 0.18f, {table.x - 0.08f, table.y + 0.88f, table.z + 0.1f}, kCan);
    f.Cylinder(0.12f, 0.05f, {table.x + 0.35f, table.y + 0.81f, table.z}, kSheet);
    for (float dx : {-0.6f, 0.6f}) f.Cylinder(0.2f, 0.45f, {table.x + dx, table.y + 0.22f, table.z - 0.75f}, kWood);
    // Supplies: crates stacked in the right corner, a shelf of cans above them.
    f.Box({0.8f, 0.8f, 0.8f}, {kRight - 0.5f, kFloorY + 0.4f, 4.1f}, kCrate);
    f.Box({0.6f, 0.6f, 0.6f}, {kRight - 0.5f, kFloorY + 1.1f, 4.1f}, kCrate, {0, 14, 0});
    f.Box({0.8f, 0.8f, 0.8f}, {kRight - 0.5f, kFloorY + 0.4f, 3.2f}, kCrate, {0, -8, 0});
    f.Box({0.5f, 0.06f, 1.8f}, {kRight - 0.3f, kFloorY + 2.4f, 3.7f}, kWood);
    for (int i = 0; i < 6; ++i)
        f.Cylinder(0.09f, 0.22f, {kRight - 0.3f, kFloorY + 2.54f, 3.0f + 0.28f * static_cast<float>(i)},
                   i % 2 ? kCan : kPot);
    // A potted plant by the beds, and a lamp hanging over the rug.
    f.Cylinder(0.22f, 0.4f, {kLeft + 0.5f, kFloorY + 0.2f, 2.9f}, kPot);
    f.Sphere(0.4f, {kLeft + 0.5f, kFloorY + 0.75f, 2.9f}, kLeaf, {1, 1.2f, 1});
    f.Cylinder(0.02f, 1.6f, {(kLeft + kRight) / 2, kFloorY + 4.2f, 4.9f}, kWood);
    f.Cone(0.35f, 0.3f, {(kLeft + kRight) / 2, kFloorY + 3.3f, 4.9f}, kRug);
    f.Sphere(0.14f, {(kLeft + kRight) / 2, kFloorY + 3.15f, 4.9f}, kBulb);
    // Up front, by the door: an old sofa facing the rug with a cushion on
    // it, and a standing lamp by a crate with a radio.
    const Vec3 sofa{kLeft + 1.25f, kFloorY, 0.3f};
    f.Box({0.8f, 0.4f, 1.5f}, {sofa.x, sofa.y + 0.3f, sofa.z}, kSofa);
    f.Box({0.22f, 0.5f, 1.5f}, {sofa.x - 0.33f, sofa.y + 0.7f, sofa.z}, kSofaDark);
    for (float dz : {-0.8f, 0.8f}) f.Box({0.8f, 0.55f, 0.18f}, {sofa.x, sofa.y + 0.4f, sofa.z + dz}, kSofaDark);
    f.Box({0.14f, 0.32f, 0.38f}, {sofa.x - 0.15f, sofa.y + 0.66f, sofa.z + 0.35f}, kRugEdge, {0, 0, -15});
    const Vec3 lamp{kRight - 1.0f, kFloorY, 1.0f};
    f.Cylinder(0.2f, 0.05f, {lamp.x, lamp.y + 0.03f, lamp.z}, kWood);
    f.Cylinder(0.03f, 1.7f, {lamp.x, lamp.y + 0.85f, lamp.z}, kWood);
    f.Cone(0.3f, 0.35f, {lamp.x, lamp.y + 1.75f, lamp.z}, kSheet);
    f.Sphere(0.1f, {lamp.x, lamp.y + 1.68f, lamp.z}, kBulb);
    f.Box({0.6f, 0.6f, 0.6f}, {lamp.x - 0.2f, lamp.y + 0.3f, lamp.z - 0.9f}, kCrate, {0, 20, 0});
    f.Box({0.36f, 0.22f, 0.14f}, {lamp.x - 0.2f, lamp.y + 0.71f, lamp.z - 0.9f}, kRadio, {0, 20, 0});
    f.Cylinder(0.01f, 0.3f, {lamp.x - 0.28f, lamp.y + 0.95f, lamp.z - 0.9f}, kCan, {0, 0, 20});
    f.Emit("Furniture", room, true);
}

Object* BuildRoom(Object& holder) {
    Object* room = Object::Create("SafeHouseLive", &holder);
    auto* live = room->AddComponent<SafeHouseLive>();
    BuildRoomShell(room);
    BuildFurniture(room);

    // The residents' floor: the room's spots are typed in this holder's units,
    // x from -24.25 to -16.6 and z from -9.22 to -2.72 at height 5, which it
    // lays over the rug and the open floor.
    constexpr float k = 0.55f;
    Object* people = kit::Node("People", room, {-1.7f + 20.4f * k, kFloorY - 5 * k, kRugZ + 5.97f * k});
    people->transform().SetLocalScale(Vec3::One() * k);
    Object* ref = kit::Node("RunnerRef", people, {-20.4f, 5, -5.97f});
    ref->transform().SetLocalScale(Vec3::One() * 4);
    live->runnerRef = ref->AddComponent<RunningMan>();
    ref->SetActive(false);

    Object* spots = kit::Node("Locations", room);
    for (int i = 0; i < 4; ++i)
        kit::Node(("Spot" + std::to_string(i)).c_str(), spots, {-2.5f + 1.2f * static_cast<float>(i), kFloorY, 3.5f});
    live->locationContainer = spots;
    live->MakeLocations();
    room->SetActive(false);
    return room;
}

}  // namespace

void BuildLiveScreen(MainSceneLayers& scene) {
    Object* root = kit::Node("SafeHouseLiveUI", &scene.screens);
    auto* ui = root->AddComponent<SafeHouseLiveUI>();
    // Presses anywhere stay on this screen; the room shows through.
    kit::Cover("Catch", root, Hex(0x000000, 0), true);
    Object* units = kit::SceneRoot("Units", root);

    Quiet(kit::Panel("TopBand", units, {1.2f, 0.5f}, kBand, {0, 0.9f}));
    Words("TitleTxt", units, "safeHouse", 1.7f, {0.6f, 0.09f}, {-0.05f, 0.98f}, kit::palette::kGold);
    // The player's gold, what the upgrades are bought with.
    Object* purse = kit::Node("Gold", units, {-0.38f, 0.98f, 0});
    kit::MakeIcon(kit::Icon::Coin, purse, 0.045f)->transform().SetLocalPosition({-0.055f, 0, 0});
    Text* gold = Words("GoldTxt", purse, "", 0.9f, {0.16f, 0.05f}, {0.055f, 0});
    gold->horizontalAlignment = Text::HorizontalAlignment::Left;
    ui->goldTxt = gold;
    ButtonCore* close = kit::Button("CloseBtn", units, "closeSafeHouse", {0.11f, 0.11f}, kit::palette::kButtonQuiet);
    close->transform().SetLocalPosition({0.41f, 0.98f, 0});
    close->object().GetComponent<Image>()->shape = Image::Shape::Circle;
    kit::MakeIcon(kit::Icon::Close, &close->object(), 0.05f);
    BuildCashBox(*ui, units);

    // Nobody lives here yet.
    Image* note = Quiet(kit::Panel("EmptyNote", units, {0.86f, 0.17f}, Hex(0x101822, 0.85f), {0, 0.1f}));
    Text* empty = Words("EmptyTxt", &note->object(), "idleEmpty", 0.85f, {0.8f, 0.14f}, {});
    empty->wordWrap = true;
    ui->emptyNote = &note->object();

    Quiet(kit::Panel("BottomBand", units, {1.2f, 0.62f}, kBand, {0, -0.7f}));
    UpgradeCard(*ui, units, 0, "idleSpeed", kit::Icon::Arrow, {-0.237f, -0.52f});
    UpgradeCard(*ui, units, 1, "idleRoom", kit::Icon::Heart, {0.237f, -0.52f});
    UpgradeCard(*ui, units, 2, "idleBox", kit::Icon::Coin, {-0.237f, -0.735f});
    UpgradeCard(*ui, units, 3, "idleFast", kit::Icon::Plus, {0.237f, -0.735f});

    BuildInfo(scene.core, root);
    root->SetActive(false);
    scene.core.safeHouseLive = ui;
}

void RegisterLiveTemplates() { Templates::Register("SafeHouseLive", BuildRoom); }

}  // namespace ravel::content::safehouse
