/*
 * Sets up a small showcase street with a HUD over it, then leaves it running through components
 * and tweens. BuildDemoScene creates the objects in order and joins them by references at the end
 * of each part: DemoAim gets the crosshair, DemoBlast the sparks, the sound and one zombie's
 * torso. Scroll and Spin move the street and the wheels while the car stands still. The fog
 * settings are global and an existing main camera is moved, so the effect reaches beyond the
 * objects made here.
 */
#include "content/level/DemoScene.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/localization/Localizer.h"

namespace ravel {

namespace {

// The palette of the demo street.
const Color kAsphalt{0.23f, 0.24f, 0.27f};
const Color kStripe{0.95f, 0.86f, 0.35f};
const Color kSkyFog{0.55f, 0.66f, 0.74f};
const Color kZombieSkin{0.45f, 0.72f, 0.32f};
const Color kZombieShirt{0.42f, 0.30f, 0.52f};
const Color kZombiePants{0.22f, 0.26f, 0.38f};
const Color kCarBody{0.86f, 0.22f, 0.18f};
const Color kTyre{0.10f, 0.10f, 0.11f};
// The building loop picks from these with % 4, so a change in their number must be made there too.
const Color kBuildings[] = {{0.80f, 0.62f, 0.45f}, {0.55f, 0.62f, 0.72f}, {0.78f, 0.76f, 0.66f}, {0.62f, 0.45f, 0.42f}};
// Far from the game's own street, which the main scene already holds.
const Vec3 kDemoPlace{2000, 0, 0};

// One line in each language the game speaks, each in its script's font.
struct Line {
    const char* text;
    // Chinese, Japanese and Korean share many code points but draw them differently; the suffix
    // selects the regional shapes.
    const char* font;
};
const Line kLines[] = {
    {"English: Survivors need you!", "NotoSansCJK"},
    {"Français : Sauvez-les, vite !", "NotoSansCJK"},
    {"Español: ¡Rescata a los supervivientes!", "NotoSansCJK"},
    {"Deutsch: Überlebende in der Straße!", "NotoSansCJK"},
    {"Italiano: Più veloce, così!", "NotoSansCJK"},
    {"Português: Ação! Salve os sobreviventes!", "NotoSansCJK"},
    {"Tiếng Việt: Người sống sót cần bạn!", "NotoSansCJK"},
    {"Русский: Выжившим нужна помощь!", "NotoSansCJK"},
    {"简体中文：幸存者需要你！", "NotoSansCJK-SC"},
    {"繁體中文：倖存者需要你！", "NotoSansCJK-TC"},
    {"日本語：生存者が待っている！", "NotoSansCJK-JP"},
    {"한국어: 생존자들이 기다립니다!", "NotoSansCJK-KR"},
};

// Shared ownership lets several renderers draw one mesh, as the wheels, legs and stripes do.
std::shared_ptr<const Mesh> Share(Mesh m) { return std::make_shared<const Mesh>(std::move(m)); }

// Creates a material at each call, even for a shared mesh. That is why the flash in DemoBlast can
// light one torso and leave the other zombies dark.
Object* Shape(const char* name, Object* parent, std::shared_ptr<const Mesh> mesh, const Color& color,
              const Vec3& position, bool shadow = false) {
    Object* o = Object::Create(name, parent);
    o->transform().SetLocalPosition(position);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(Material::Create(color));
    r->castShadow = shadow;
    return o;
}

// Turns the wheels as the car rolls.
class Spin : public Component {
    RAVEL_COMPONENT(Spin)
public:
    float degreesPerSecond = 360;
    void Update() override {
        Vec3 e = transform().localEulerAngles();
        // Scaled by the frame time to keep the rate steady: at 540 degrees per second, a frame of
        // 1/60 s adds 9 degrees.
        e.x += degreesPerSecond * Time::deltaTime;
        transform().SetLocalEulerAngles(e);
    }
};

// The street slides past the car: stripes move back and wrap around.
class Scroll : public Component {
    RAVEL_COMPONENT(Scroll)
public:
    float speed = 12;    // world units per second
    float wrapAt = -20;  // back to the front past this z
    // Must equal the number of objects in the row times their spacing, or a gap or overlap appears
    // at the seam: 15 stripes 4 apart give 60.
    float length = 60;
    void Update() override {
        Vec3 p = transform().localPosition();
        p.z -= speed * Time::deltaTime;
        // Adding the length, rather than setting a fixed start, keeps the overshoot and with it
        // the spacing: -20.2 becomes 39.8.
        if (p.z < wrapAt) p.z += length;
        transform().SetLocalPosition(p);
    }
};

// The full-screen touch area: a drag moves the crosshair by the finger's movement.
class DemoAim : public Component, public IPointerDownHandler, public IDragHandler {
    RAVEL_COMPONENT(DemoAim)
public:
    // Set by BuildDemoScene once the crosshair exists; while it is null both handlers do nothing.
    Ref<Object> crosshair;
    static void Reflect(TypeBuilder& t) { t.Reference("crosshair", &DemoAim::crosshair); }
    void OnPointerDown(const PointerEventData&) override {
        if (Object* c = crosshair) {
            // A pulse still running from the last press would overwrite the scale set next, so it
            // is stopped first.
            Tweens::Cancel(*c);
            c->transform().SetLocalScale({1.3f, 1.3f, 1});
            Tweens::Scale(*c, {1, 1, 1}, 0.2f).SetEase(Ease::OutQuad);
        }
    }
    void OnDrag(const PointerEventData& e) override {
        Object* c = crosshair;
        if (!c) return;
        // Pointer movement comes in screen pixels and the crosshair is placed in canvas units: at
        // a factor of 0.5, a drag of 10 pixels moves it 20 units.
        const Vec2 d = e.delta / CanvasScale::Factor();
        const Vec3 p = c->transform().localPosition();
        c->transform().SetLocalPosition({p.x + d.x, p.y + d.y, 0});
    }
};

// The button: a burst of sparks, a sound, a haptic, and the zombie flashes white.
class DemoBlast : public Component, public IPointerClickHandler {
    RAVEL_COMPONENT(DemoBlast)
public:
    Ref<ParticleSystem> sparks;
    Ref<AudioSource> boom;
    Ref<MeshRenderer> zombie;
    static void Reflect(TypeBuilder& t) {
        t.Reference("sparks", &DemoBlast::sparks)
            .Reference("boom", &DemoBlast::boom)
            .Reference("zombie", &DemoBlast::zombie);
        // Invoke and CancelInvoke find the method by this string, so a rename must change it here
        // and in both calls.
        t.Method("EndFlash", &DemoBlast::EndFlash);
    }
    void OnPointerClick(const PointerEventData&) override {
        if (sparks) sparks->Emit(60);
        if (boom) boom->Play();
        if (Engine* e = Engine::CurrentOrNull()) e->haptics().Play(HapticType::MediumImpact);
        if (zombie && zombie->material()) zombie->material()->emissionColor = Color::White();
        // Restarts the timer on a quick second tap. With taps at 0 and 0.1 s, the first timer
        // would otherwise end the second flash after 0.02 s.
        CancelInvoke("EndFlash");
        Invoke("EndFlash", 0.12f);
        Tweens::Cancel(object());
        object().transform().SetLocalScale({1.12f, 1.12f, 1});
        // OutBack runs a little past its target, so the button dips just under its normal size
        // before it settles.
        Tweens::Scale(object(), {1, 1, 1}, 0.25f).SetEase(Ease::OutBack);
    }
    void EndFlash() {
        // Goes back to black, not to a remembered value, so a material with a glow of its own
        // would lose it after the first blast.
        if (zombie && zombie->material()) zombie->material()->emissionColor = Color::Black();
    }
};

// The origin is on the ground between the feet: legs fill 0 to 0.8, the torso 0.8 to 1.6 and the
// head 1.6 to 2.1. The half turn points the outstretched arms at the car and the camera.
Object* BuildZombie(Object* parent, const Vec3& at) {
    Object* z = Object::Create("Zombie", parent);
    z->transform().SetLocalPosition(at);
    z->transform().SetLocalEulerAngles({0, 180, 0});
    const auto limb = Share(MeshBuilder::Box({0.28f, 0.8f, 0.28f}));
    // One leg casts the blob shadow for the whole figure; a flag on more parts would stack shadows
    // in one spot.
    Shape("LegL", z, limb, kZombiePants, {-0.18f, 0.4f, 0}, true);
    Shape("LegR", z, limb, kZombiePants, {0.18f, 0.4f, 0});
    Shape("Torso", z, Share(MeshBuilder::Box({0.7f, 0.8f, 0.4f})), kZombieShirt, {0, 1.2f, 0});
    Object* armL = Shape("ArmL", z, Share(MeshBuilder::Box({0.22f, 0.22f, 0.8f})), kZombieSkin, {-0.47f, 1.45f, 0.35f});
    Object* armR = Shape("ArmR", z, Share(MeshBuilder::Box({0.22f, 0.22f, 0.8f})), kZombieSkin, {0.47f, 1.45f, 0.35f});
    // The arms swing with different periods, 1.2 s and 1.0 s there and back, so they drift apart
    // and meet again every 6 s.
    Tweens::RotateLocal(*armL, {-12, 0, 0}, 0.6f).SetEase(Ease::InOutQuad).SetLoopPingPong();
    Tweens::RotateLocal(*armR, {10, 0, 0}, 0.5f).SetEase(Ease::InOutQuad).SetLoopPingPong();
    Shape("Head", z, Share(MeshBuilder::Box({0.5f, 0.5f, 0.5f})), kZombieSkin, {0, 1.85f, 0});
    return z;
}

Object* BuildCar(Object* parent, const Vec3& at) {
    Object* car = Object::Create("Car", parent);
    car->transform().SetLocalPosition(at);
    Shape("Body", car, Share(MeshBuilder::Box({1.9f, 0.7f, 3.8f})), kCarBody, {0, 0.75f, 0}, true);
    Shape("Cabin", car, Share(MeshBuilder::Box({1.6f, 0.6f, 1.8f})), {0.75f, 0.85f, 0.95f}, {0, 1.4f, -0.3f});
    const auto wheel = Share(MeshBuilder::Cylinder(0.42f, 0.3f, 14));
    const Vec3 spots[] = {
        {-0.95f, 0.42f, 1.25f}, {0.95f, 0.42f, 1.25f}, {-0.95f, 0.42f, -1.25f}, {0.95f, 0.42f, -1.25f}};
    for (const Vec3& s : spots) {
        // The hub turns about x while the tyre below it keeps the fixed quarter turn that lays the
        // cylinder along the axle. On one object the two rotations would mix. The hub's height
        // equals the tyre's radius, 0.42, so the wheel touches the road.
        Object* hub = Object::Create("Wheel", car);
        hub->transform().SetLocalPosition(s);
        hub->AddComponent<Spin>()->degreesPerSecond = 540;
        Object* w = Shape("Tyre", hub, wheel, kTyre, {});
        w->transform().SetLocalEulerAngles({0, 0, 90});
    }
    return car;
}

// The anchor is a fraction of the parent's rectangle, {0.5, 1} being the middle of the top edge
// and {0.5, 0} that of the bottom; the offset is counted from there in canvas units.
Text* Label(Object* parent, const char* name, const std::string& text, const char* font, float size, Vec2 anchor,
            Vec2 offset, Vec2 box) {
    Object* o = Object::Create(name, parent);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->font = font;
    t->fontSize = size;
    UIRect& r = UIRect::Of(*o);
    r.size = box;
    r.Pin(anchor, offset);
    return t;
}

}  // namespace

// Meant to run once: a second call would add another street, HUD and music source on top of the
// first.
void BuildDemoScene() {
    RenderSettings::fog = true;
    RenderSettings::fogColor = kSkyFog;
    RenderSettings::fogStartDistance = 18;
    // A building that wraps reappears at z 64, 77 units ahead of the camera at -13. That is past
    // the fog's end, and the background has the fog's colour, so the jump stays hidden.
    RenderSettings::fogEndDistance = 70;
    RenderSettings::blobShadowGroundHeight = 0;

    // ---- the street
    // The main scene's camera when there is one, else a camera of its own.
    Camera* camera = Camera::main();
    if (!camera) {
        Object* own = Object::Create("Main Camera");
        own->tag = "MainCamera";
        camera = own->AddComponent<Camera>();
    }
    Object* cam = &camera->object();
    // Uses world setters because an existing camera may hang under a parent. From 7 units up, a
    // pitch of 17 degrees meets the ground about 23 units ahead, near z 10, among the zombies.
    cam->transform().SetPosition(kDemoPlace + Vec3{0, 7.0f, -13.0f});
    cam->transform().SetEulerAngles({17, 0, 0});
    camera->backgroundColor = kSkyFog;

    Object* street = Object::Create("Street");
    street->transform().SetLocalPosition(kDemoPlace);
    // Road and pavements run from z -40 to 120 and stay still; being of one plain colour, they
    // need no motion. The pavements begin at x 5 on either side, where the road ends.
    Shape("Road", street, Share(MeshBuilder::Plane(10, 160)), kAsphalt, {0, 0, 40});
    Shape("Pavement", street, Share(MeshBuilder::Box({4, 0.3f, 160})), {0.6f, 0.6f, 0.62f}, {-7, 0.15f, 40});
    Shape("Pavement", street, Share(MeshBuilder::Box({4, 0.3f, 160})), {0.6f, 0.6f, 0.62f}, {7, 0.15f, 40});
    const auto stripe = Share(MeshBuilder::Box({0.25f, 0.02f, 2.2f}));
    for (int i = 0; i < 15; ++i) {
        // Raised by half its thickness, so the stripe's top lies 0.02 above the road and the two
        // surfaces don't flicker into each other.
        Object* s = Shape("Stripe", street, stripe, kStripe, {0, 0.01f, -20.0f + 4.0f * i});
        s->AddComponent<Scroll>();
    }
    for (int i = 0; i < 12; ++i) {
        // Gives uneven heights that are the same on every run: the remainders 0, 2, 4, 1, 3 make
        // 4, 7.2, 10.4, 5.6 and 8.8.
        const float h = 4.0f + static_cast<float>((i * 7) % 5) * 1.6f;
        const auto block = Share(MeshBuilder::Box({5, h, 6}));
        for (float side : {-11.5f, 11.5f}) {
            // The right side takes the next colour along, so buildings that face each other
            // differ. Half the height as y stands the block on the ground.
            Object* b = Shape("Building", street, block, kBuildings[(i + (side > 0 ? 1 : 0)) % 4],
                              {side, h / 2, -10.0f + 7.0f * i});
            // Twelve buildings 7 apart need a loop of 84 instead of the default 60.
            b->AddComponent<Scroll>()->length = 84;
        }
    }
    BuildCar(street, {0.4f, 0, -3});
    // Kept because it is the one the blast lights up; the sparks below sit at its x and z, at
    // chest height.
    Object* zombie = BuildZombie(street, {-1.2f, 0, 6});
    BuildZombie(street, {1.9f, 0, 8.5f});
    BuildZombie(street, {-2.6f, 0, 11});
    Shape("Barrel", street, Share(MeshBuilder::Cylinder(0.45f, 1.1f, 16)), {0.2f, 0.45f, 0.7f}, {-3.6f, 0.55f, 2},
          true);
    Shape("Ball", street, Share(MeshBuilder::Sphere(0.5f, 10, 16)), {0.95f, 0.6f, 0.15f}, {3.4f, 0.5f, 4}, true);

    Object* sparksObject = Object::Create("Sparks", street);
    sparksObject->transform().SetLocalPosition({-1.2f, 1.4f, 6});
    auto* sparks = sparksObject->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->loop = false;
    sparks->startColor = {1.0f, 0.85f, 0.3f, 1};
    sparks->endColor = {0.9f, 0.2f, 0.1f, 0};
    sparks->gravityModifier = 0.6f;
    sparks->shape = ParticleSystem::Shape::Sphere;
    sparks->shapeRadius = 0.3f;
    sparks->startSpeed = {3, 7};
    sparks->startSize = {0.15f, 0.35f};
    sparks->startLifetime = {0.5f, 1.1f};
    sparks->Emit(40);  // one burst to open with, so the first picture shows it
    auto* boom = sparksObject->AddComponent<AudioSource>();
    boom->clip = "explosion";

    Object* musicObject = Object::Create("Music");
    auto* music = musicObject->AddComponent<AudioSource>();
    music->clip = "music";
    music->loop = true;
    music->volume = 0.5f;
    music->Play();

    // ---- the HUD
    Object* hud = Object::Create("HUD");
    hud->AddComponent<Canvas>();

    // Created before the other HUD elements so that it lies beneath them and the button gets its
    // own taps.
    Object* touch = Object::Create("TouchArea", hud);
    auto* touchImage = touch->AddComponent<Image>();
    // The image is invisible but still gives the pointer something to hit; without it the drag
    // would have no target.
    touchImage->color = Color::Clear();
    UIRect::Of(*touch).Stretch();
    auto* aim = touch->AddComponent<DemoAim>();

    Object* panel = Object::Create("Languages", hud);
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->shape = Image::Shape::RoundedRectangle;
    panelImage->cornerRadius = 40;
    panelImage->color = {0.05f, 0.07f, 0.10f, 0.55f};
    // The panel's background must not catch the pointer, so that a drag begun on it reaches the
    // touch area.
    panelImage->raycastTarget = false;
    UIRect& panelRect = UIRect::Of(*panel);
    panelRect.size = {1160, 960};
    panelRect.Pin({0.5f, 1}, {0, -720});

    Label(hud, "Title", "RAVELWICK", "NotoSansCJK", 120, {0.5f, 1}, {0, -120}, {1200, 160})->color = {1, 0.9f, 0.3f, 1};
    const int count = static_cast<int>(sizeof(kLines) / sizeof(kLines[0]));
    for (int i = 0; i < count; ++i) {
        // Rows are 76 apart from 60 below the panel's top, so the twelfth is at 896 of the panel's
        // 960. A thirteenth would fall at 972, outside it.
        Text* t =
            Label(panel, "Line", kLines[i].text, kLines[i].font, 46, {0.5f, 1}, {0, -60.0f - 76.0f * i}, {1100, 70});
        t->horizontalAlignment = Text::HorizontalAlignment::Left;
        // Without this, a long line would break and run into the row below.
        t->wordWrap = false;
    }

    // A banner in the player's language: the game's own texts, looked up by key.
    Object* banner = Object::Create("Banner", hud);
    auto* bannerImage = banner->AddComponent<Image>();
    bannerImage->shape = Image::Shape::RoundedRectangle;
    bannerImage->cornerRadius = 36;
    bannerImage->color = {0.55f, 0.08f, 0.10f, 0.85f};
    bannerImage->raycastTarget = false;
    UIRect& bannerRect = UIRect::Of(*banner);
    bannerRect.size = {1000, 300};
    bannerRect.Pin({0.5f, 0}, {0, 760});
    const struct {
        const char* key;
        const char* number;
        float size, y;
    } localized[] = {{"bossBattle", "", 76, 90}, {"destinationReached", "", 50, 5}, {"moneyPerMin", "25", 50, -80}};
    for (const auto& l : localized) {
        // The key serves as object name and first text, then goes to the localizer with the label;
        // y counts from the banner's centre.
        Text* t = Label(banner, l.key, l.key, "NotoSansCJK", l.size, {0.5f, 0.5f}, {0, l.y}, {960, 90});
        t->wordWrap = false;
        game::Localizer::str(t, l.key, l.number, true);
    }

    Object* crosshair = Object::Create("Crosshair", hud);
    auto* ring = crosshair->AddComponent<Image>();
    ring->shape = Image::Shape::Ring;
    ring->ringThickness = 14;
    ring->color = {1, 0.25f, 0.2f, 0.95f};
    ring->raycastTarget = false;
    UIRect::Of(*crosshair).size = {150, 150};
    crosshair->transform().SetLocalPosition({-120, -330, 0});
    // As a child of the ring, the dot follows its drags and its pulse without code of its own.
    Object* dot = Object::Create("Dot", crosshair);
    auto* dotImage = dot->AddComponent<Image>();
    dotImage->shape = Image::Shape::Circle;
    dotImage->color = {1, 0.25f, 0.2f, 0.95f};
    dotImage->raycastTarget = false;
    UIRect::Of(*dot).size = {22, 22};
    aim->crosshair = crosshair;

    Object* button = Object::Create("BlastButton", hud);
    auto* buttonImage = button->AddComponent<Image>();
    buttonImage->shape = Image::Shape::RoundedRectangle;
    buttonImage->cornerRadius = 60;
    buttonImage->color = {0.95f, 0.45f, 0.12f, 1};
    UIRect& buttonRect = UIRect::Of(*button);
    buttonRect.size = {720, 190};
    buttonRect.Pin({0.5f, 0}, {0, 260});
    Label(button, "Label", "TAP TO BLAST", "NotoSansCJK", 80, {0.5f, 0.5f}, {}, {700, 170});
    auto* blast = button->AddComponent<DemoBlast>();
    blast->sparks = sparks;
    blast->boom = boom;
    // Looks the part up by the name BuildZombie gives it, so a rename there must be repeated here.
    // The flash lights this part alone, not the head or limbs.
    blast->zombie = zombie->Find("Torso")->GetComponent<MeshRenderer>();

    Object* fill = Object::Create("ReloadBar", hud);
    auto* bar = fill->AddComponent<Image>();
    bar->color = {0.3f, 0.9f, 0.4f, 1};
    bar->raycastTarget = false;
    UIRect& barRect = UIRect::Of(*fill);
    barRect.size = {720, 26};
    barRect.Pin({0.5f, 0}, {0, 470});
    // Fills from empty to full in 1.5 s and starts over. It runs on its own: the blast button
    // neither reads nor resets it.
    Tweens::Value(*fill, 0.0f, 1.0f, 1.5f, [bar](float v) { bar->fillAmount = v; }).SetLoopRestart();
}

}  // namespace ravel
