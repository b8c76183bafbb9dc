#include "content/combat/AmmoHud.h"

#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/BulletMeterBullet.h"
#include "game/combat/Reloader.h"
#include "game/core/ButtonCore.h"
#include "game/localization/Localizer.h"

namespace ravel::content::combat {

using kit::Hex;

namespace {

// Scene units: the screen is one unit wide, about 2.16 high, centred at 0.
constexpr Vec2 kMeterPlace{-0.42f, -0.78f};  // the first icon
constexpr Vec2 kReloadPlace{0, -0.3f};
constexpr Color kBrass = Hex(0xE8B84A), kCopper = Hex(0xC8743A), kCasing = Hex(0x000000, 0.35f);
constexpr Color kEnergy = Hex(0x2FE6FF);

// A picture part that never takes the pointer.
Image* Deco(const char* name, Object* parent, Vec2 size, const Color& color, Vec2 at = {},
            Image::Shape shape = Image::Shape::RoundedRectangle) {
    Image* image = kit::Panel(name, parent, size, color, at);
    image->shape = shape;
    image->cornerRadius = size.x * 0.3f;
    image->raycastTarget = false;
    return image;
}

// One look of a round, standing on its base: the empty casing's outline
// (child 0) and the loaded round, case and tip (child 1).
void RoundLook(const char* name, Object& icon, float width, float length) {
    Object* look = Object::Create(name, &icon);
    Deco("Empty", look, {width, length}, kCasing);
    Image* loaded = Deco("Loaded", look, {width * 0.86f, length * 0.64f}, kBrass, {0, -length * 0.16f});
    Deco("Tip", &loaded->object(), {width * 0.86f, length * 0.42f}, kCopper, {0, length * 0.4f}, Image::Shape::Circle);
}

}  // namespace

game::BulletMeter* BuildBulletMeter(Object& hud) {
    Object* units = kit::SceneRoot("BulletMeter", &hud);
    auto* meter = units->AddComponent<game::BulletMeter>();

    // The icon template; the meter lays its copies out from its place.
    Object* icon = Object::Create("BulletRef", units);
    icon->transform().SetLocalPosition({kMeterPlace.x, kMeterPlace.y, 0});
    auto* round = icon->AddComponent<game::BulletMeterBullet>();
    RoundLook("Round", *icon, 0.026f, 0.07f);  // ammoImage 0: a full pistol or rifle round
    RoundLook("Slim", *icon, 0.014f, 0.07f);   // ammoImage 1: the thin rounds stacked at half spacing
    for (Object* look : icon->children()) round->bullets.push_back(look);
    round->SetType(0);
    icon->SetActive(false);
    meter->bulletRef = icon;

    // The laser's energy: a tall track filling from the bottom.
    Image* track = Deco("LaserMeter", units, {0.05f, 0.42f}, kit::palette::kDim, {kMeterPlace.x, kMeterPlace.y + 0.2f});
    Image* fill = Deco("Fill", &track->object(), {0.036f, 0.4f}, kEnergy);
    fill->shape = Image::Shape::Rectangle;
    fill->fillMethod = Image::FillMethod::Vertical;
    track->object().SetActive(false);
    meter->laserMeter = &track->object();
    meter->laserMeterFill = fill;
    return meter;
}

game::Reloader* BuildReloader(Object& hud) {
    Object* units = kit::SceneRoot("ReloadPanel", &hud);
    units->transform().SetLocalPosition({0, kReloadPlace.y * kit::kCanvasUnitsPerSceneUnit, 0});
    Object* panel = Object::Create("Reloader", units);
    auto* reloader = panel->AddComponent<game::Reloader>();
    reloader->reloadSpd = 0.01f;  // two seconds at most: the gun's own refill ends most reloads first

    // The button fills the panel and does nothing: a press on it is not a shot.
    game::ButtonCore* button = kit::Button("TapReload", panel, "tapReload", {0.56f, 0.17f}, kit::palette::kPanel);
    Image* face = button->object().GetComponent<Image>();
    face->cornerRadius = 0.04f;

    Text* label = kit::Label("ReloadingTxt", panel, "reloading", kit::kSceneFontSize,
                             {0.5f / kit::kTextScale, 0.08f / kit::kTextScale});
    label->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    label->transform().SetLocalPosition({0, 0.03f, 0});
    game::Localizer::str(label, "reloading");
    reloader->reloadingTxt = label;

    Image* track = Deco("Track", panel, {0.46f, 0.03f}, kit::palette::kDim, {0, -0.042f});
    Image* fill = Deco("Fill", &track->object(), {0.44f, 0.018f}, kit::palette::kGood);
    fill->shape = Image::Shape::Rectangle;
    fill->fillAmount = 0;
    reloader->fill = fill;
    panel->SetActive(false);
    return reloader;
}

}  // namespace ravel::content::combat
