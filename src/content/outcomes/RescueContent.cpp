#include "content/outcomes/RescueContent.h"

#include <tuple>

#include "content/combat/GunRig.h"
#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/level/StreetContent.h"
#include "content/level/StreetLayout.h"
#include "content/safehouse/SurvivorModels.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Gun.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/core/MainUI.h"
#include "game/level/Runner_Chunk.h"
#include "game/level/Runner_SceneManager.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Rescue.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::content::outcomes {

using namespace ravel::game;

namespace {

// High in the view: below it the hand reaches for the survivor.
constexpr float kMeterY = 0.36f;  // scene units above the view's middle

// A plain rectangle in scene units.
Image* Bar(const char* name, Object* parent, Vec2 size, const Color& color, Vec2 at = {}) {
    Image* bar = kit::Panel(name, parent, size, color, at);
    bar->shape = Image::Shape::Rectangle;
    bar->raycastTarget = false;
    return bar;
}

void BuildGrabMeter(MainSceneLayers& scene) {
    Object* units = kit::SceneRoot("GrabMeter", &scene.hud);
    units->transform().SetLocalPosition({0, kMeterY * kit::kCanvasUnitsPerSceneUnit, 0});
    auto* grab = units->AddComponent<GrabMeter>();

    // The tap area: the whole street, a clear cover at the back of the HUD as
    // the aiming field is, so a press wherever the player has been firing grabs.
    Image* field = kit::Cover("GrabBtn", &scene.hud, Color{1, 1, 1, 0}, true);
    field->object().SetAsFirstSibling();
    field->object().AddComponent<ButtonCore>()->buttonID = "grabMeter";
    field->object().SetActive(false);
    grab->grabBtn = &field->object();

    // The card behind the prompt and the track, so the prompt reads over the sky.
    Bar("Card", units, {0.62f, 0.3f}, kit::palette::kPanel, {0, 0.05f})->shape = Image::Shape::RoundedRectangle;

    Text* prompt =
        kit::Label("ReloadingTxt", units, "", kit::kSceneFontSize, {0.6f / kit::kTextScale, 0.08f / kit::kTextScale});
    prompt->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    prompt->transform().SetLocalPosition({0, 0.12f, 0});
    prompt->raycastTarget = false;
    grab->reloadingTxt = prompt;

    Bar("Track", units, {2 * GrabMeter::kSweep + 0.03f, 0.05f}, kit::palette::kDim);
    Bar("Window", units, {2 * GrabMeter::kWindow, 0.05f}, kit::palette::kButton);
    Object* arrows = Object::Create("Arrows", units);
    Bar("Marker", arrows, {0.012f, 0.09f}, kit::palette::kGold);
    Bar("Tip", arrows, {0.03f, 0.012f}, kit::palette::kGold, {0, 0.05f});
    grab->arrows = arrows;
    units->SetActive(false);

    grab->grabFlash = kit::Cover("GrabFlash", &scene.hud, Color{1, 1, 1, 0}, false);
    if (scene.core.mainUI) scene.core.mainUI->grabMeter = grab;
}

// A text in scene units: kSceneFontSize at kTextScale is the game's body text.
Text* SceneLabel(const char* name, Object* parent, Vec2 size, const Color& color, Vec2 at = {}) {
    Text* label = kit::Label(name, parent, "", kit::kSceneFontSize, size / kit::kTextScale, color);
    label->transform().SetLocalScale(Vec3::One() * kit::kTextScale);
    label->transform().SetLocalPosition({at.x, at.y, 0});
    label->raycastTarget = false;
    return label;
}

Object* AnswerButton(const char* name, Object* parent, const char* type, const Color& color, float y, Ref<Text>& text) {
    ButtonCore* button = kit::Button(name, parent, type, {0.8f, 0.15f}, color);
    button->transform().SetLocalPosition({0, y, 0});
    text = SceneLabel("Txt", &button->object(), {0.74f, 0.12f}, kit::palette::kText);
    return &button->object();
}

// One moral bar: a dark track and its fill, growing from the left.
Image* MoralBar(const char* name, Object* parent, float x, const Color& color) {
    Image* track = Bar(name, parent, {0.4f, 0.05f}, kit::palette::kDim, {x, 0});
    Image* fill = Bar("Fill", &track->object(), {0.38f, 0.034f}, color);
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    return fill;
}

void BuildSaveQuestion(MainSceneLayers& scene) {
    Object* units = kit::SceneRoot("SaveQuestion", &scene.screens);
    auto* question = units->AddComponent<SaveQuestion>();
    question->happyResponses = {"happyResponse0", "happyResponse1"};
    question->sadResponses = {"sadResponse0", "sadResponse1"};

    // The bars on a dark strip of their own: good on the right, bad on the
    // left, where their icons fly; a mark at each bar's outer end.
    Image* top = kit::Panel("TopBar", units, {0.98f, 0.11f}, kit::palette::kPanel);
    top->raycastTarget = false;
    question->badFill = MoralBar("BadBar", &top->object(), -0.2f, kit::palette::kDanger);
    question->goodFill = MoralBar("GoodBar", &top->object(), 0.26f, kit::palette::kGood);
    kit::MakeIcon(kit::Icon::Heart, &top->object(), 0.06f, kit::palette::kGood)
        ->transform()
        .SetLocalPosition({0.03f, 0, 0});
    kit::MakeIcon(kit::Icon::Close, &top->object(), 0.05f, kit::palette::kDanger)
        ->transform()
        .SetLocalPosition({-0.44f, 0, 0});
    question->topBar = &top->object();

    Image* bubble = kit::Panel("SpeechBubble", units, {0.84f, 0.26f}, kit::palette::kPanelLight, {0, 0.12f});
    bubble->cornerRadius = 0.04f;
    question->questionTxt = SceneLabel("QuestionTxt", &bubble->object(), {0.78f, 0.22f}, kit::palette::kTextDark);
    question->speechBubble = &bubble->object();

    // The answers on a dark panel rising from the screen's foot, so the street
    // behind stays out of their way.
    Object* bottom = Object::Create("BottomContent", units);
    Image* backdrop = kit::Panel("Backdrop", bottom, {1.02f, 0.8f}, kit::palette::kPanel, {0, -0.76f});
    backdrop->cornerRadius = 0.05f;
    backdrop->raycastTarget = false;
    question->answer0 =
        AnswerButton("Answer0", bottom, "saveQuestion0", kit::palette::kButton, -0.5f, question->answer0Txt);
    question->answer1 =
        AnswerButton("Answer1", bottom, "saveQuestion1", kit::palette::kDanger, -0.7f, question->answer1Txt);
    question->bottomContent = bottom;
    units->SetActive(false);
    scene.core.saveQuestion = question;
}

// The rescue scene, hidden, on a street of its own far beside the running
// one: the player's gun on its rotator low in the view, the crying survivor
// ahead and the zombie beside them, seen from the camera spot behind the gun.
// Core.rescue is set only while it is open, because the street's aim and gun
// rules read a set one as a rescue in progress.
constexpr Vec3 kRescueAt{-400, 0, 0};  // world; far enough that the fog hides each street from the other
constexpr float kGround = level::kRoadY;

void BuildRescueScene(MainSceneLayers& scene) {
    Object* root = Object::Create("Rescue", &scene.main);
    root->transform().SetLocalPosition(kRescueAt);
    auto* rescue = root->AddComponent<Rescue>();

    // Pieces of the street, standing still: laid as the treadmill lays its own.
    Object* street = Object::Create("Street", root);
    street->transform().SetLocalPosition(level::kSceneryPosition);
    street->transform().SetLocalEulerAngles(level::kSceneryRotation);
    const auto& pieces = level::StreetChunkNames();
    for (size_t i = 0; i < pieces.size() && i < 3; ++i) {
        Object* piece = Templates::Instantiate(pieces[i], street);
        if (!piece) continue;
        piece->transform().SetLocalPosition({0, 0, Runner_SceneManager::chunkSize * static_cast<float>(i)});
        if (auto* chunk = piece->GetComponent<Runner_Chunk>()) chunk->SetEnabled(false);
    }

    // What the aim lands on where no zombie or building is: the road, and the
    // air at the far end (a ray that hits nothing would aim at the world's origin).
    for (const auto& [name, centre, size] : {std::tuple{"Ground", Vec3{0, kGround - 0.5f, 20}, Vec3{40, 1, 70}},
                                             std::tuple{"Backstop", Vec3{0, kGround + 15, 50}, Vec3{60, 30, 1}}}) {
        Object* o = Object::Create(name, root);
        auto* box = o->AddComponent<BoxCollider>();
        box->centre = centre;
        box->size = size;
    }

    Object* spot = Object::Create("CameraSpot", root);
    spot->transform().SetLocalPosition({0, kGround + 2.5f, -3.4f});
    spot->transform().SetLocalEulerAngles({0, 90, 11});  // the rig looks along +z, 11 degrees down
    rescue->cameraSpot = spot;

    Object* rotator = Object::Create("GunRotator", root);
    rotator->transform().SetLocalPosition({0.35f, kGround + 1.45f, -0.9f});
    rescue->gunRotator = rotator;
    rescue->gun = combat::BuildGunRig(*rotator);
    Object* look = Object::Create("LookObj", root);
    look->transform().SetLocalPosition({0, kGround + 1, 6});
    rescue->lookObj = look;
    rotator->transform().LookAt(look->transform().position());

    Object* survivor = safehouse::BuildSurvivor("RunningMan", *root);
    survivor->transform().SetLocalPosition({-0.9f, kGround, 6});
    survivor->transform().SetLocalEulerAngles({0, 180, 0});
    rescue->savePerson = survivor->GetComponent<RunningMan>();
    Object* stand = Object::Create("ZombieStand", root);  // the zombie is made there when the scene opens
    stand->transform().SetLocalPosition({0.9f, kGround, 6.4f});
    stand->transform().SetLocalEulerAngles({0, 200, 0});  // turned toward the survivor
    rescue->zombieStand = stand;
    root->SetActive(false);
}

}  // namespace

void BuildRescue(MainSceneLayers& scene) {
    BuildGrabMeter(scene);
    BuildSaveQuestion(scene);
    BuildRescueScene(scene);
}

}  // namespace ravel::content::outcomes
