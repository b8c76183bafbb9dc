/*
 * Builds the safe house's intake: a 3D room made as a template of its own, and two flat screens
 * for choosing a job and for a full house. The room's solids are gathered in one MeshParts and
 * emitted under the root, whose SafeHouse3D also gets a pulser node and a confetti system. The
 * screens are wired to SafeHouseUI and FullSafePopup, hidden, and handed to Core. Labels built
 * with an empty key start blank for the game to fill, except the advert's, which gets its number
 * here.
 */
#include "content/safehouse/IntakeContent.h"

#include <string>

#include "content/kit/Icons.h"
#include "content/kit/MeshParts.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/localization/Localizer.h"
#include "game/safehouse/FullSafePopup.h"
#include "game/safehouse/SafeHouseUI.h"

namespace ravel::content::safehouse {

using namespace ravel::game;
using kit::Hex;
using kit::MeshParts;
using kit::Node;

namespace {

// ---- the common room, in its own axes: the camera looks along +z from about
// (0, 6.5, -16.8), 26 degrees down; a newcomer stands at (0, 2.56, -12),
// walking in from the left and out to the right.

constexpr float kFloorY = 2.56f;
// The centre of the back wall, not its face: the wall is 0.3 thick, so its face is at kBackZ -
// 0.15. The camera looks along +z, so whatever hangs on the wall needs a larger offset subtracted
// to show in front.
constexpr float kBackZ = -8.2f;

constexpr Color kFloorWood = Hex(0x8A5A3B);
constexpr Color kFloorSeam = Hex(0x6E4630);
constexpr Color kWallPlaster = Hex(0xC98B5A);
constexpr Color kWallLow = Hex(0x7A4B35);
constexpr Color kBeam = Hex(0x4E3224);
constexpr Color kRugRed = Hex(0xA63D40);
constexpr Color kRugGold = Hex(0xE0B04A);
constexpr Color kNight = Hex(0x1D2F4F);
constexpr Color kMoon = Hex(0xF4EFD2);
constexpr Color kPlank = Hex(0x9C7047);
constexpr Color kSofa = Hex(0x3F6E74);
constexpr Color kSofaDark = Hex(0x2F555A);
constexpr Color kCushion = Hex(0xE9C46A);
constexpr Color kCrate = Hex(0x7D8A45);
constexpr Color kCrateDark = Hex(0x5C6631);
constexpr Color kCan = Hex(0xC0C7CF);
constexpr Color kBulb = Hex(0xFFD27A);
constexpr Color kWire = Hex(0x2A2420);
constexpr Color kLeaf = Hex(0x4E9A4A);
constexpr Color kPot = Hex(0xB5653A);
constexpr Color kLampShade = Hex(0xF6E3B4);

void AddRoom(MeshParts& m) {
    // The floor boards, a round rug where newcomers stand, and the walls.
    m.Box({16, 0.3f, 12}, {0, kFloorY - 0.15f, -11}, kFloorWood);
    // The seams rise 0.015 above the boards, since faces at the same height would flicker against
    // each other.
    for (int i = 0; i < 9; ++i) m.Box({16, 0.02f, 0.05f}, {0, kFloorY + 0.005f, -16 + 1.0f * i}, kFloorSeam);
    // The gold disc is wider by 0.2 and its top is lower (0.035 against 0.05 above the floor), so
    // it shows only as a border around the red one.
    m.Cylinder(1.55f, 0.03f, {0, kFloorY + 0.02f, -11.9f}, kRugGold, {}, 28);
    m.Cylinder(1.35f, 0.04f, {0, kFloorY + 0.03f, -11.9f}, kRugRed, {}, 28);
    m.Box({16, 9, 0.3f}, {0, kFloorY + 4.5f, kBackZ}, kWallPlaster);
    // The painted lower wall stands 0.03 proud of the plaster, here and on the sides, so the two
    // never share a plane.
    m.Box({16, 1.1f, 0.32f}, {0, kFloorY + 0.55f, kBackZ - 0.02f}, kWallLow);
    for (const float side : {-1.0f, 1.0f}) {
        m.Box({0.3f, 9, 10}, {side * 5.6f, kFloorY + 4.5f, -12.5f}, kWallPlaster);
        m.Box({0.32f, 1.1f, 10}, {side * 5.58f, kFloorY + 0.55f, -12.5f}, kWallLow);
        m.Box({0.35f, 9, 0.35f}, {side * 5.4f, kFloorY + 4.5f, kBackZ - 0.1f}, kBeam);
    }
    m.Box({16, 0.35f, 0.4f}, {0, kFloorY + 5.2f, kBackZ - 0.1f}, kBeam);

    // A window onto the night, boarded across, the moon behind the boards.
    const float wy = kFloorY + 2.7f;
    // The window is layered by depth. Measured from kBackZ, the fronts lie at 0.195 for the night,
    // 0.22 for the moon and 0.30 for the boards; moving one layer means checking the others.
    m.Box({2.6f, 1.8f, 0.05f}, {0, wy, kBackZ - 0.17f}, kNight);
    m.Cylinder(0.32f, 0.04f, {0.6f, wy + 0.35f, kBackZ - 0.2f}, kMoon, {90, 0, 0}, 16);
    m.Box({2.9f, 0.16f, 0.1f}, {0, wy + 0.95f, kBackZ - 0.2f}, kBeam);
    m.Box({2.9f, 0.16f, 0.1f}, {0, wy - 0.95f, kBackZ - 0.2f}, kBeam);
    m.Box({2.9f, 0.24f, 0.08f}, {0, wy + 0.25f, kBackZ - 0.26f}, kPlank, {0, 0, 8});
    m.Box({2.9f, 0.24f, 0.08f}, {0, wy - 0.35f, kBackZ - 0.26f}, kPlank, {0, 0, -6});

    // A string of warm bulbs along the beam.
    for (int i = 0; i < 13; ++i) {
        const float x = -5 + (10.0f / 12) * i;
        // A parabola stands in for the hanging wire: no sag at either end (i = 0 and 12), 0.19 at
        // i = 3 and the full 0.25 in the middle at i = 6. The bulbs use the same sag, so they stay
        // 0.13 below the wire.
        const float sag = 0.25f * (1 - ((i - 6) / 6.0f) * ((i - 6) / 6.0f));
        // Each piece is 0.84 long against a step of 10/12, about 0.833, so neighbours meet without
        // a gap along x.
        m.Box({0.84f, 0.02f, 0.02f}, {x, kFloorY + 4.05f - sag, kBackZ - 0.35f}, kWire);
        m.Sphere(0.09f, {x, kFloorY + 3.92f - sag, kBackZ - 0.35f}, kBulb);
    }

    // The sofa on the left, cushions on it.
    const float sx = -2.9f, sz = kBackZ - 1.0f;
    m.Box({2.6f, 0.5f, 1.0f}, {sx, kFloorY + 0.45f, sz}, kSofa);
    // The back rest is on the +z side, towards the wall, so the sofa faces the camera.
    m.Box({2.6f, 0.9f, 0.3f}, {sx, kFloorY + 0.9f, sz + 0.4f}, kSofaDark);
    for (const float side : {-1.0f, 1.0f})
        m.Box({0.3f, 0.75f, 1.0f}, {sx + side * 1.3f, kFloorY + 0.6f, sz}, kSofaDark);
    m.Box({0.55f, 0.45f, 0.2f}, {sx - 0.6f, kFloorY + 0.9f, sz + 0.15f}, kCushion, {0, 0, 10});
    m.Box({0.55f, 0.45f, 0.2f}, {sx + 0.6f, kFloorY + 0.9f, sz + 0.15f}, kRugRed, {0, 0, -8});

    // A lamp on a side table, and a plant.
    m.Box({0.7f, 0.7f, 0.7f}, {-1.2f, kFloorY + 0.35f, sz}, kBeam);
    m.Cylinder(0.05f, 0.6f, {-1.2f, kFloorY + 1.0f, sz}, kWire, {}, 8);
    m.Cone(0.35f, 0.4f, {-1.2f, kFloorY + 1.35f, sz}, kLampShade, {}, 16);
    m.Cylinder(0.3f, 0.5f, {-3.2f, kFloorY + 0.25f, -10.2f}, kPot, {}, 12);
    // The leaves climb 0.22 at a time while i % 3 - 1 swings them left, centre, right, left,
    // centre, so the plant does not look like a straight column.
    for (int i = 0; i < 5; ++i)
        m.Sphere(0.32f, {-3.2f + 0.18f * (i % 3 - 1), kFloorY + 0.75f + 0.22f * i, -10.2f}, kLeaf);

    // Supplies on the right: stacked crates and tins.
    const float cx = 2.9f, cz = kBackZ - 0.9f;
    m.Box({1.3f, 1.0f, 1.0f}, {cx, kFloorY + 0.5f, cz}, kCrate);
    m.Box({1.32f, 0.1f, 1.02f}, {cx, kFloorY + 0.75f, cz}, kCrateDark);
    // Positions are centres, so a stacked piece sits at the top below it plus half its own height:
    // the lower crate ends at 1.0, and this one, 0.8 high, goes at 1.4.
    m.Box({1.0f, 0.8f, 0.9f}, {cx + 0.1f, kFloorY + 1.4f, cz}, kCrate, {0, 10, 0});
    m.Box({1.1f, 0.9f, 0.9f}, {cx - 1.35f, kFloorY + 0.45f, cz + 0.1f}, kCrateDark, {0, -8, 0});
    for (int i = 0; i < 3; ++i) m.Cylinder(0.14f, 0.32f, {cx - 1.6f + 0.32f * i, kFloorY + 1.06f, cz}, kCan, {}, 10);
    // The fourth tin rests on the row, about midway between the first two: their tops are at 1.22,
    // and half its height of 0.32 puts its centre at 1.38.
    m.Cylinder(0.14f, 0.32f, {cx - 1.45f, kFloorY + 1.38f, cz}, kCan, {}, 10);
}

// A single burst that waits to be played: 420 a second for 0.35 seconds gives about 147 pieces,
// the last of them gone some 2.15 seconds after the start. Each turns from gold to a clear red, so
// it fades out instead of vanishing.
ParticleSystem* Confetti(Object& root) {
    Object* o = Node("Confetti", &root, {0, kFloorY + 2.6f, -12});
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.35f;
    p->rateOverTime = 420;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 1.2f;
    p->startSpeed = {1.5f, 4};
    p->startSize = {0.07f, 0.16f};
    p->startLifetime = {1.0f, 1.8f};
    p->startColor = kit::palette::kGold;
    p->endColor = Hex(0xE84A5F, 0);
    p->gravityModifier = 0.3f;
    p->Stop();
    return p;
}

// ---- the screens, in scene units (one unit is the screen's width)

Text* SceneLabel(const char* name, Object* parent, const char* key, float em, Vec2 size, Vec2 at,
                 const Color& color = kit::palette::kText) {
    // `size` and `at` are in scene units. The box is divided by kTextScale because the transform
    // is scaled by it afterwards, while the position belongs to the parent's space and needs no
    // correction.
    Text* t = kit::Label(name, parent, "", kit::kSceneFontSize * em,
                         {size.x / kit::kTextScale, size.y / kit::kTextScale}, color);
    t->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    t->transform().SetLocalPosition({at.x, at.y, 0});
    // Labels sit on top of buttons, and must not take the press meant for the button beneath.
    t->raycastTarget = false;
    // Long translations may shrink to half the size asked for, but no further.
    t->fontSizeMin = t->fontSize * 0.5f;
    if (*key) t->object().AddComponent<FastLocalize>()->key = key;
    return t;
}

constexpr Vec2 kJobCard{0.44f, 0.3f};
// Measured within BtnHolder, so the cards slide with it. At scale 1 a card spans -0.93 to -0.63,
// just under the prompt, whose lower edge is at -0.625.
constexpr float kJobY = -0.78f;

// One job card: the job's title, its pay, and the sign of what it costs.
ButtonCore* JobCard(Object* holder, const char* name, const char* type, float x, bool reward, Ref<Text>& title,
                    Ref<Text>& pay) {
    ButtonCore* card =
        kit::Button(name, holder, type, kJobCard, reward ? kit::palette::kAdvert : kit::palette::kButton);
    card->transform().SetLocalPosition({x, kJobY, 0});
    // The scale applies to the whole card, so everything placed on the face below is in the
    // unscaled card's units.
    card->transform().SetLocalScale(Vec3::One() * SafeHouseUI::kRewardScale);
    Object* face = &card->object();
    // The rows fill a face that runs from -0.15 to 0.15: title 0.025 to 0.115, pay band -0.085 to
    // -0.005, tag -0.145 to -0.085. Pay band and tag touch, so making either taller means moving
    // the other.
    title = SceneLabel("Title", face, "", 1.7f, {0.4f, 0.09f}, {0, 0.07f});
    Image* payBand = kit::Panel("PayBand", face, {0.36f, 0.08f}, Hex(0x000000, 0.22f), {0, -0.045f});
    payBand->raycastTarget = false;
    Object* coin = kit::MakeIcon(kit::Icon::Coin, &payBand->object(), 0.05f, kit::palette::kGold);
    coin->transform().SetLocalPosition({-0.13f, 0, 0});
    pay = SceneLabel("Pay", &payBand->object(), "", 1.35f, {0.26f, 0.07f}, {0.025f, 0}, kit::palette::kGold);
    // What it takes: an advert, or a free place in the house.
    Image* tag = kit::Panel("Tag", face, {0.3f, 0.06f}, Hex(0x000000, 0.3f), {0, -0.115f});
    tag->raycastTarget = false;
    if (reward) {
        Object* play = kit::MakeIcon(kit::Icon::Play, &tag->object(), 0.04f);
        play->transform().SetLocalPosition({-0.1f, 0, 0});
        SceneLabel("Label", &tag->object(), "advert", 1.0f, {0.2f, 0.05f}, {0.025f, 0});
    } else {
        SceneLabel("Label", &tag->object(), "intakeFree", 1.0f, {0.28f, 0.05f}, {0, 0});
    }
    return card;
}

void BuildScreen(MainSceneLayers& scene) {
    auto* intake = kit::Part<SafeHouseUI>(&scene.screens);
    Object* units = kit::SceneRoot("Units", &intake->object());

    // The house's sign at the top: its name, the newcomer's place in the queue
    // and how full the house is.
    Image* sign = kit::Panel("Sign", units, {0.62f, 0.2f}, kit::palette::kPanel, {0, 0.7f});
    sign->raycastTarget = false;
    kit::MakeIcon(kit::Icon::Heart, &sign->object(), 0.05f, kit::palette::kDanger)
        ->transform()
        .SetLocalPosition({-0.25f, 0.045f, 0});
    Text* title =
        SceneLabel("Title", &sign->object(), "safeHouse", 2.2f, {0.44f, 0.09f}, {0.02f, 0.045f}, kit::palette::kGold);
    title->wordWrap = false;  // one line, smaller where the name is long
    intake->subTitleTxt = SceneLabel("SubTitleTxt", &sign->object(), "", 1.5f, {0.2f, 0.06f}, {-0.15f, -0.05f});
    intake->residentsTxt =
        SceneLabel("ResidentsTxt", &sign->object(), "", 1.2f, {0.34f, 0.06f}, {0.12f, -0.05f}, Hex(0xC8D3DD));

    // The newcomer's name, on a ribbon over their head.
    Image* ribbon = kit::Panel("NameTxt", units, {0.46f, 0.11f}, Hex(0x1E2A38, 0.8f), {0, 0.08f});
    ribbon->raycastTarget = false;
    intake->nameTxt = SceneLabel("Text", &ribbon->object(), "", 2.8f, {0.42f, 0.1f}, {0, 0}, kit::palette::kGold);
    // The holder is the ribbon, not the text, so switching it shows or hides the name together
    // with its backing.
    intake->nameHolder = &ribbon->object();
    ribbon->object().SetActive(false);

    // The job offers, sliding up from below.
    Object* holder = Node("BtnHolder", units, {0, SafeHouseUI::kHolderHidden, 0});
    intake->btnHolder = holder;
    Image* prompt = kit::Panel("Prompt", holder, {0.5f, 0.08f}, Hex(0x000000, 0.45f), {0, -0.585f});
    prompt->raycastTarget = false;
    SceneLabel("Label", &prompt->object(), "intakeChooseJob", 1.5f, {0.46f, 0.07f}, {0, 0});
    // The advert job is 0, on the left, and the free one is 1, on the right. JobCard writes its
    // two texts into the fields passed here, so the press name and the btn0 or btn1 pair must stay
    // matched.
    intake->rewardBtn =
        &JobCard(holder, "RewardBtn", "pickJob0", -0.235f, true, intake->btn0Txt, intake->btn0Txt2)->object();
    intake->basicBtn =
        &JobCard(holder, "BasicBtn", "pickJob1", 0.235f, false, intake->btn1Txt, intake->btn1Txt2)->object();
    holder->SetActive(false);

    // The fades, drawn over everything of the screen and letting presses through.
    intake->bkgd = kit::Cover("Bkgd", &intake->object(), Hex(0x242626), false);
    intake->bkgd->object().SetActive(false);
    intake->object().SetActive(false);
    scene.core.safeHouse = intake;
}

void BuildPopup(MainSceneLayers& scene) {
    auto* popup = kit::Part<FullSafePopup>(&scene.screens);
    // Catches presses across the whole screen, so the intake behind cannot be used while the popup
    // is open.
    kit::Cover("Dim", &popup->object(), kit::palette::kDim, true);
    Object* units = kit::SceneRoot("Units", &popup->object());
    Image* panel = kit::Panel("Panel", units, {0.84f, 0.72f}, kit::palette::kPanel, {0, 0});
    panel->raycastTarget = false;
    Object* face = &panel->object();
    Text* title = SceneLabel("Title", face, "fullSafeTitle", 2.3f, {0.76f, 0.1f}, {0, 0.27f}, kit::palette::kGold);
    title->wordWrap = false;  // one line, smaller where the words are long
    popup->infoTxt = SceneLabel("InfoTxt", face, "", 1.4f, {0.74f, 0.13f}, {0, 0.15f});
    popup->infoTxt->wordWrap = true;

    // The advert's offer, beating: five more places.
    Object* pulser = Node("Pulser", face, {0, 0.0f, 0});
    // The button hangs under this node, so its icon and label beat with it while the rest of the
    // panel stays still.
    popup->pulser = pulser;
    ButtonCore* yes = kit::Button("YesBtn", pulser, "fullSafeYes", {0.62f, 0.13f}, kit::palette::kAdvert);
    Object* play = kit::MakeIcon(kit::Icon::Play, &yes->object(), 0.06f);
    play->transform().SetLocalPosition({-0.24f, 0, 0});
    Text* yesLabel = SceneLabel("Label", &yes->object(), "", 1.9f, {0.46f, 0.1f}, {0.03f, 0});
    // The count comes from the popup's own constant, so the words follow if it changes. A plain
    // key through FastLocalize would carry no number, hence the empty key above.
    Localizer::str(yesLabel, "fullSafePlaces", std::to_string(FullSafePopup::kAdvertRooms));

    // Gold's offer: one more place for 100.
    ButtonCore* cash = kit::Button("CashBtn", face, "fullSafeCash", {0.62f, 0.11f}, kit::palette::kButton);
    cash->transform().SetLocalPosition({0, -0.15f, 0});
    Object* coin = kit::MakeIcon(kit::Icon::Coin, &cash->object(), 0.05f, kit::palette::kGold);
    coin->transform().SetLocalPosition({-0.24f, 0, 0});
    // Kept apart from the words beside it, so the price can be set without touching the localized
    // label.
    popup->priceTxt = SceneLabel("Price", &cash->object(), "", 1.6f, {0.1f, 0.08f}, {-0.16f, 0}, kit::palette::kGold);
    SceneLabel("Label", &cash->object(), "fullSafePlace", 1.6f, {0.36f, 0.08f}, {0.08f, 0});

    ButtonCore* no = kit::Button("NoThanksBtn", face, "fullSafeNo", {0.4f, 0.08f}, kit::palette::kButtonQuiet);
    no->transform().SetLocalPosition({0, -0.285f, 0});
    SceneLabel("Label", &no->object(), "noThanks", 1.2f, {0.36f, 0.07f}, {0, 0});
    popup->noThanksBtn = &no->object();
    // Hidden separately from the popup: showing the popup does not bring this button up, which
    // takes a switch of its own through noThanksBtn.
    no->object().SetActive(false);
    popup->object().SetActive(false);
    scene.core.fullSafe = popup;
}

}  // namespace

Object* BuildSafeHouse3D(Object& parent) {
    Object* root = Object::Create("SafeHouse3D", &parent);
    auto* room = root->AddComponent<SafeHouse3D>();
    MeshParts m;
    // AddRoom only collects the solids in m; nothing of them is in the scene until Emit hangs them
    // under the root.
    AddRoom(m);
    m.Emit("Room", root);
    // At the centre of the rug, so what is put under it grows and shrinks from the floor where the
    // newcomer stands.
    room->pulser = Node("Pulser", root, {0, kFloorY, -11.9f});
    room->confetti = Confetti(*root);
    return root;
}

void BuildIntake(MainSceneLayers& scene) {
    // The screen goes first: both hang under scene.screens, and the popup has to draw over the
    // intake.
    BuildScreen(scene);
    BuildPopup(scene);
}

}  // namespace ravel::content::safehouse
