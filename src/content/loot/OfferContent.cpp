/*
 * Builds two popups, the gun offer and the elite notice, from kit widgets and hands the parts that
 * change later to their popup components. Both follow one path: a dimming cover, a scene-unit
 * root, an opaque card, then labels and buttons on the card, and last the popup is switched off.
 * SceneLabel makes the card texts and CardButton puts one on a button. ShowcaseGuns spawns the gun
 * models and uses ModelBounds to fit them into a given box, and BuildOfferPopup then picks the gun
 * to show.
 */
#include <algorithm>

#include "content/kit/Icons.h"
#include "content/kit/MeshParts.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/loot/LootScreens.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/GunBase.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunList.h"
#include "game/loot/OfferPopup.h"

namespace ravel::content::loot {

using namespace ravel::game;
using kit::Hex;

// Size and position are in the parent's units. The label is scaled by kTextScale, so the size is
// divided by it first and the two cancel: a width of 0.78 still covers 0.78 of the parent. The
// font size is not divided, so em does shrink with that scale.
Text* SceneLabel(const char* name, Object* parent, float em, Vec2 size, Vec2 at, const Color& color) {
    Text* t = kit::Label(name, parent, "", kit::kSceneFontSize * em, size * (1 / kit::kTextScale), color);
    t->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    t->transform().SetLocalPosition({at.x, at.y, 0});
    // Labels lie over buttons, so they must not take the press meant for what is beneath them.
    t->raycastTarget = false;
    return t;
}

namespace {

// What a model draws, in its own space: its shown meshes (the laser's beam,
// hidden until it fires, left out).
Bounds ModelBounds(Object& model) {
    // Going from each mesh to the world and back into the model cancels the row's tilt and the
    // model's own scale, so the result does not depend on where the model stands.
    const Mat4 toModel = model.transform().worldToLocalMatrix();
    Bounds all{};
    bool any = false;
    for (MeshRenderer* r : model.GetComponentsInChildren<MeshRenderer>(true)) {
        bool hidden = false;
        // Walks up from the renderer and stops short of the model itself, so a gun that is
        // switched off as a whole is still measured, while a part hidden inside it is not.
        for (const Object* o = &r->object(); o && o != &model; o = o->parent()) hidden = hidden || !o->activeSelf();
        if (!r->mesh || hidden) continue;
        const Bounds b = r->mesh->bounds().Transformed(toModel * r->transform().localToWorldMatrix());
        // The first box replaces the default one, which would otherwise pull the origin into the
        // result.
        if (!any) all = b;
        all.Encapsulate(b.min);
        all.Encapsulate(b.max);
        any = true;
    }
    // With no shown mesh this is the default box, and the caller's floor of 0.01 keeps its
    // division from hitting zero.
    return all;
}

}  // namespace

// Returns null when the template can't be instantiated, so callers must check before choosing a
// gun.
GunContainer* ShowcaseGuns(Object* parent, Vec2 at, Vec2 fit) {
    auto* row = Templates::Instantiate<GunContainer>("GunContainer", parent);
    if (!row) return nullptr;
    row->transform().SetLocalPosition({at.x, at.y, 0});
    // The muzzle (the model's -x) to the right, a quarter turn of the grip toward the viewer.
    row->transform().SetLocalEulerAngles({8, 200, -4});
    for (Object* model : row->object().children()) {
        const Bounds b = ModelBounds(*model);
        // The tighter side decides, keeping proportions. A model 2 wide and 0.7 high in a fit of
        // 0.6 by 0.28 gives 0.3 and 0.4, so it is scaled by 0.3 and stands 0.21 high. Depth and
        // the row's tilt are not counted.
        const float scale = std::min(fit.x / std::max(b.size().x, 0.01f), fit.y / std::max(b.size().y, 0.01f));
        model->transform().SetLocalScale(Vec3::One() * scale);
        // Shifts the scaled centre onto the row's origin, so guns modelled around different pivots
        // turn and sit about the same point.
        model->transform().SetLocalPosition(b.center() * -scale);
    }
    row->SetGun(GunList::kPistol);
    return row;
}

namespace {

constexpr Vec2 kCard{0.86f, 0.98f};
// Opaque: the cards come over busy screens (the street-complete screen's texts).
constexpr Color kCardColour = Hex(0x1E2A38);

// The caption is 0.12 narrower than the button and sits 0.03 right of centre, which leaves room
// for an icon at the left. On the 0.62 wide button it spans -0.22 to 0.28. The caption goes out
// through the reference because the button is the return value.
ButtonCore* CardButton(const char* name, Object* parent, const char* type, Vec2 size, float y, const Color& color,
                       Ref<Text>& caption, float em) {
    ButtonCore* button = kit::Button(name, parent, type, size, color);
    button->transform().SetLocalPosition({0, y, 0});
    caption = SceneLabel("Label", &button->object(), em, {size.x - 0.12f, size.y}, {0.03f, 0}, kit::palette::kText);
    return button;
}

}  // namespace

OfferPopup* BuildOfferPopup(Object& screens) {
    auto* popup = kit::Part<OfferPopup>(&screens);
    kit::Cover("Dim", &popup->object(), kit::palette::kDim, true);
    Object* units = kit::SceneRoot("Units", &popup->object());
    Image* card = kit::Panel("Container", units, kCard, kCardColour, {0, 0.04f});
    popup->container = &card->object();
    Object* body = &card->object();

    Text* title = SceneLabel("TitleTxt", body, 1.7f, {0.78f, 0.16f}, {0, 0.37f}, kit::palette::kGold);
    popup->titleTxt = title;

    // The gun on a lit stage, glowing like its beam.
    Image* stage = kit::Panel("Stage", body, {0.74f, 0.4f}, Hex(0x0F1722), {0, 0.08f});
    stage->raycastTarget = false;
    Image* glow = kit::Panel("Glow", &stage->object(), {0.36f, 0.36f}, Hex(0x2FE6FF, 0.18f));
    glow->shape = Image::Shape::Circle;
    glow->raycastTarget = false;
    popup->gun = ShowcaseGuns(&stage->object(), {0, 0}, {0.6f, 0.28f});
    // Replaces the pistol chosen by ShowcaseGuns with the popup's own gun.
    if (popup->gun) popup->gun->SetGun(popup->gunID);

    ButtonCore* ok =
        CardButton("OkBtn", body, "OfferOk", {0.62f, 0.14f}, -0.21f, kit::palette::kAdvert, popup->okBtnTxt, 1.25f);
    kit::MakeIcon(kit::Icon::Play, &ok->object(), 0.065f)->transform().SetLocalPosition({-0.24f, 0, 0});
    popup->pulser = &ok->object();
    ButtonCore* no = CardButton("NoThanksBtn", body, "OfferNo", {0.5f, 0.1f}, -0.38f, kit::palette::kButtonQuiet,
                                popup->noThanksTxt, 0.95f);
    // There is no icon on this button, so the shift made by CardButton is undone and the caption
    // is centred.
    popup->noThanksTxt->transform().SetLocalPosition({0, 0, 0});
    popup->noThanksBtn = &no->object();
    popup->object().SetActive(false);  // closed until offered: the street waits while it shows
    return popup;
}

namespace {

// The gold diamond elite zombies wear over their heads.
Object* EliteDiamond(Object* parent, float size) {
    // The holder carries the size and the gem inside it the tilt and spin, so the tween never
    // touches the scale.
    Object* holder = kit::Node("Diamond", parent);
    holder->transform().SetLocalScale(Vec3::One() * size);
    Object* gem = kit::Node("Gem", holder, {}, {12, 0, 0});
    kit::MeshParts parts;
    const Color gold = Hex(0xFFC93C);
    // Two six-sided cones, each centred half its height from the middle, meet base to base at y 0
    // with their tips at 0.62 and -0.62.
    parts.Cone(0.5f, 0.62f, {0, 0.31f, 0}, gold, {}, 6);
    parts.Cone(0.5f, 0.62f, {0, -0.31f, 0}, gold, {180, 0, 0}, 6);
    parts.EmitOn(*gem);
    // Keeps the 12 degree tilt and ends a full turn on, the same pose it began in, so the restart
    // shows no jump.
    Tweens::RotateLocal(*gem, {12, 360, 0}, 4).SetLoopRestart();
    return holder;
}

}  // namespace

ElitePopup* BuildElitePopup(Object& screens) {
    auto* popup = kit::Part<ElitePopup>(&screens);
    kit::Cover("Dim", &popup->object(), kit::palette::kDim, true);
    Object* units = kit::SceneRoot("Units", &popup->object());
    Image* card = kit::Panel("Container", units, {0.86f, 0.86f}, kCardColour, {0, 0.02f});
    popup->container = &card->object();
    Object* body = &card->object();

    Text* title = SceneLabel("TitleTxt", body, 1.7f, {0.78f, 0.14f}, {0, 0.33f}, kit::palette::kGold);
    title->object().AddComponent<FastLocalize>()->key = "eliteTitle";
    Image* halo = kit::Panel("Halo", body, {0.26f, 0.26f}, Hex(0xFFC93C, 0.16f), {0, 0.12f});
    halo->shape = Image::Shape::Circle;
    halo->raycastTarget = false;
    EliteDiamond(&halo->object(), 0.17f);
    Text* text = SceneLabel("InfoTxt", body, 1.05f, {0.74f, 0.22f}, {0, -0.1f}, kit::palette::kText);
    text->object().AddComponent<FastLocalize>()->key = "eliteText";

    // Needed only to place and localize the caption below. The popup keeps no reference to it, as
    // its text comes from a fixed key.
    Ref<Text> okCaption;
    ButtonCore* ok =
        CardButton("OkBtn", body, "eliteOk", {0.5f, 0.13f}, -0.32f, kit::palette::kButton, okCaption, 1.25f);
    okCaption->transform().SetLocalPosition({0, 0, 0});
    okCaption->object().AddComponent<FastLocalize>()->key = "gotIt";
    popup->pulser = &ok->object();
    popup->object().SetActive(false);
    return popup;
}

}  // namespace ravel::content::loot
