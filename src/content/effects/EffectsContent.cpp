#include "content/effects/EffectsContent.h"

#include <string>

#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/effects/BlackFader.h"
#include "game/effects/CamShakeSimple.h"
#include "game/effects/EndSpeech.h"
#include "game/effects/MessageManager.h"
#include "game/effects/MessageSpawn.h"
#include "game/effects/SpawnOverlay.h"
#include "game/effects/SpawnSender.h"
#include "game/effects/TutorialManager.h"
#include "game/effects/UITextSpam.h"
#include "game/localization/Localizer.h"

namespace ravel::content::effects {

using namespace ravel::game;

namespace {

// Every picture here is decoration: presses on the field go through it to the aim.
Image* Deco(Image* image) {
    image->raycastTarget = false;
    return image;
}

// A label with a dark copy behind it, offset down and right, so that it reads
// over the bright street. Gives the front label.
Text* ShadowedLabel(Object* parent, const std::string& text, float fontSize, Vec2 size, const Color& color,
                    float shadowOffset) {
    Text* shadow = kit::Label("Shadow", parent, text, fontSize, size, kit::palette::kTextShadow);
    shadow->transform().SetLocalPosition({shadowOffset, -shadowOffset, 0});
    shadow->wordWrap = false;
    Text* front = kit::Label("Text", parent, text, fontSize, size, color);
    front->wordWrap = false;
    return front;
}

// A damage number: white, 80 canvas units high at scale 1 (it shows at 1.2,
// or at 1.5 in pink for a head hit).
Object* BuildTextSpam(Object& holder) {
    Object* root = Object::Create("UITextSpam", &holder);
    auto* spam = root->AddComponent<UITextSpam>();
    spam->txt = ShadowedLabel(root, "10", 80, {400, 110}, kit::palette::kText, 6);
    return root;
}

// The head-shot message, in scene units: at its full scale of 0.01 it stands
// 120 canvas units high.
Object* BuildMessageSpawn(Object& holder) {
    Object* root = Object::Create("MessageSpawn", &holder);
    auto* spawn = root->AddComponent<MessageSpawn>();
    constexpr float kFontSize = 120 / (MessageSpawn::kFullScale * kit::kCanvasUnitsPerSceneUnit);
    spawn->_txt = ShadowedLabel(root, "HEAD SHOT!", kFontSize, {12 * kFontSize, 1.4f * kFontSize}, kit::palette::kGold,
                                kFontSize * 0.06f);
    spawn->_colors = {kit::palette::kGold, kit::Hex(0xFF6E97), kit::Hex(0xFF8C1A), kit::palette::kGood};
    root->transform().SetLocalPosition({0, 0.22f, 0});
    return root;
}

// A moral icon: a heart on a coloured disc in a white ring, and the "+1" it
// turns into at the meter.
Object* BuildMoralSender(Object& holder) {
    Object* root = Object::Create("MoralSender", &holder);
    auto* sender = root->AddComponent<SpawnSender>();
    Image* ring = Deco(kit::Panel("Bkgd", root, {96, 96}, kit::palette::kText));
    ring->shape = Image::Shape::Circle;
    Image* disc = Deco(kit::Panel("Main", &ring->object(), {78, 78}, kit::palette::kButtonQuiet));
    disc->shape = Image::Shape::Circle;
    kit::MakeIcon(kit::Icon::Heart, &disc->object(), 46);
    sender->bkgdImage = ring;
    sender->mainImage = disc;
    Text* number = kit::Label("NumberSpawn", root, "+1", 72, {200, 100}, kit::palette::kText);
    number->wordWrap = false;
    sender->numberSpawn = number;
    return root;
}

// A hidden copy of a registered template under parent, kept for copying.
template <class C>
C* HiddenCopy(const char* name, Object* parent) {
    C* copy = Templates::Instantiate<C>(name, parent);
    if (copy) copy->object().SetActive(false);
    return copy;
}

// A hint in the lower half: a pill with its text, and a picture above.
Object* Hint(const char* name, Object* parent, const std::string& key, Vec2 at) {
    Image* pill = Deco(kit::Panel(name, parent, {980, 150}, kit::palette::kPanel, at));
    Text* label = kit::Caption(&pill->object(), key, 60);
    Localizer::str(label, key);
    return &pill->object();
}

TutorialManager* BuildTutorial(Object* screens) {
    auto* tutorial = kit::Part<TutorialManager>(screens);
    Object* root = &tutorial->object();
    // Drag to aim, hold to fire: a finger on the field with a ring under it.
    Object* start = Hint("TutorialStart", root, "tutorialAim", {0, -620});
    Image* ring = Deco(kit::Panel("Ring", start, {170, 170}, kit::Hex(0xFFFFFF, 0.85f), {0, 300}));
    ring->shape = Image::Shape::Ring;
    ring->ringThickness = 14;
    Image* finger = Deco(kit::Panel("Finger", start, {64, 150}, kit::palette::kPanelLight, {0, 290}));
    finger->cornerRadius = 32;
    for (float side : {1.0f, -1.0f}) {
        Object* arrow = kit::MakeIcon(kit::Icon::Arrow, start, 90);
        arrow->transform().SetLocalPosition({150 * side, 300, 0});
        arrow->transform().SetLocalEulerAngles({0, 0, side > 0 ? 0.0f : 180.0f});
    }
    // The grenade: the words just over the grenade's own pointer, which
    // points down at the button at the right.
    Object* bomb = Hint("TutorialBomb", root, "tutorialBomb", {0, 330});
    start->SetActive(false);
    bomb->SetActive(false);
    tutorial->TutorialStart = start;
    tutorial->TutorialBomb = bomb;
    root->SetActive(false);
    return tutorial;
}

// The plea: a light bubble under the grab meter, clear of it, its tail down to
// the survivor running beside the vehicle.
EndSpeech* BuildEndSpeech(Object* screens) {
    auto* speech = kit::Part<EndSpeech>(screens);
    Image* bubble = Deco(kit::Panel("SpeechBub", &speech->object(), {900, 220}, kit::palette::kPanelLight, {0, 150}));
    Image* tail = Deco(kit::Panel("Tail", &bubble->object(), {70, 70}, kit::palette::kPanelLight, {-180, -110}));
    tail->transform().SetLocalEulerAngles({0, 0, 45});
    tail->shape = Image::Shape::Rectangle;
    Text* text = kit::Caption(&bubble->object(), "", 58, kit::palette::kTextDark);
    speech->speechBub = &bubble->object();
    speech->speechTxt = text;
    speech->object().SetActive(false);
    return speech;
}

MessageManager* BuildMessages(Object* screens) {
    auto* messages = kit::Part<MessageManager>(screens);
    Object* container = kit::SceneRoot("Container", &messages->object());
    messages->container = container;
    messages->textRef = HiddenCopy<MessageSpawn>("MessageSpawn", container);
    return messages;
}

}  // namespace

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.camShake = kit::Part<CamShakeSimple>(&scene.services);
    core.tutorialManager = BuildTutorial(&scene.screens);
    core.endSpeech = BuildEndSpeech(&scene.screens);
    core.messageManager = BuildMessages(&scene.screens);
    // Over every screen (the fly-ins cross the save question), under the adverts.
    auto* spawn = kit::Part<SpawnOverlay>(&scene.overlay);
    spawn->moralSender = HiddenCopy<SpawnSender>("MoralSender", &spawn->object());
    core.spawn = spawn;
    auto* fader = kit::Part<BlackFader>(&scene.overlay);
    fader->black = kit::Cover("Black", &fader->object(), Color{0, 0, 0, 0}, false);
    fader->object().SetActive(false);
    core.blackFader = fader;
}

void RegisterTemplates() {
    Templates::Register("UITextSpam", BuildTextSpam);
    Templates::Register("MessageSpawn", BuildMessageSpawn);
    Templates::Register("MoralSender", BuildMoralSender);
}

}  // namespace ravel::content::effects
