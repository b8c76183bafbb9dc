#include "content/services/PromptsContent.h"

#include "content/kit/Icons.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityUI.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/services/GoogReview.h"
#include "game/services/NotifyQuestion.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/SettingsPopup.h"
#include "game/services/SurveyPopup.h"

namespace ravel::content::services {

using namespace ravel::game;

namespace {

constexpr Vec2 kButtonSize{640, 150};

// A label showing the text of key, its middle at `at` of its parent.
Text* KeyLabel(const char* name, Object* parent, const char* key, float fontSize, Vec2 size, Vec2 at,
               const Color& color = kit::palette::kText) {
    Text* label = kit::Label(name, parent, "", fontSize, size, color);
    label->transform().SetLocalPosition({at.x, at.y, 0});
    label->object().AddComponent<FastLocalize>()->key = key;
    return label;
}

// A button of this type string captioned with the text of key, its middle at `at`.
ButtonCore* KeyButton(Object* parent, const char* type, const char* key, Vec2 at, const Color& color,
                      Vec2 size = kButtonSize) {
    ButtonCore* button = kit::Button(type, parent, type, size, color);
    button->transform().SetLocalPosition({at.x, at.y, 0});
    kit::Caption(&button->object(), "", 56)->object().AddComponent<FastLocalize>()->key = key;
    return button;
}

// A hidden popup: the screen's component on an object that dims the view
// behind it and takes the pointer, and a card of the given size in the middle.
template <class T>
std::pair<T*, Object*> Popup(Object* parent, Vec2 cardSize) {
    T* screen = kit::Part<T>(parent);
    kit::Cover("Dim", &screen->object(), kit::palette::kDim, true);
    Object* card = &kit::Panel("Card", &screen->object(), cardSize)->object();
    screen->object().SetActive(false);
    return {screen, card};
}

// The rating prompt: shown by the home hub once; both buttons hide it.
RatePopupChecker* BuildRatePrompt(Object* parent) {
    auto [prompt, card] = Popup<RatePopupChecker>(parent, {980, 760});
    KeyLabel("TitleTxt", card, "rateTitle", 76, {900, 120}, {0, 250}, kit::palette::kGold);
    KeyLabel("BodyTxt", card, "rateBody", 52, {880, 160}, {0, 110});
    for (int i = 0; i < 5; ++i)
        kit::MakeIcon(kit::Icon::Heart, card, 90, kit::palette::kGold)
            ->transform()
            .SetLocalPosition({-240.0f + 120.0f * static_cast<float>(i), -10, 0});
    KeyButton(card, "rateYes", "rateYesBtn", {0, -160}, kit::palette::kButton);
    KeyButton(card, "rateNo", "rateNoBtn", {0, -310}, kit::palette::kButtonQuiet, {480, 110});
    return prompt;
}

// The survey: a question and five answers, one under the other.
SurveyPopup* BuildSurvey(Object* parent) {
    auto [survey, card] = Popup<SurveyPopup>(parent, {1020, 1280});
    KeyLabel("TitleTxt", card, "surveyTitle", 68, {940, 200}, {0, 490}, kit::palette::kGold);
    static constexpr const char* kTypes[] = {"survey0", "survey1", "survey2", "survey3", "survey4"};
    static constexpr const char* kKeys[] = {"surveyChoice0", "surveyChoice1", "surveyChoice2", "surveyChoice3",
                                            "surveyChoice4"};
    for (int i = 0; i < 5; ++i)
        survey->btns.push_back(&KeyButton(card, kTypes[i], kKeys[i], {0, 280.0f - 180.0f * static_cast<float>(i)},
                                          kit::palette::kLanguage, {820, 140})
                                    ->object());
    return survey;
}

// The settings popup: the sound and haptics switches (their faces are the
// switch images the popup colours), the restore button it keeps hidden, the
// street number, and a cross that closes it.
constexpr float kKnobTravel = 46;  // canvas units either side of the track's middle

// A settings row that is its button (of this type): the setting's name on the
// left, and on the right a switch whose track is returned (the image the popup
// colours) and whose knob slides across it.
Image* SwitchRow(Object* card, const char* type, const char* key, float y, Ref<Image>& knob) {
    ButtonCore* row = kit::Button(type, card, type, {760, 130}, kit::Hex(0xE3DCCF));
    row->transform().SetLocalPosition({0, y, 0});
    Text* name = KeyLabel("Label", &row->object(), key, 56, {460, 100}, {-120, 0}, kit::palette::kTextDark);
    name->horizontalAlignment = Text::HorizontalAlignment::Left;
    name->fontSizeMin = 32;
    Image* track = kit::Panel("Switch", &row->object(), {190, 90}, Color::Black(), {255, 0});
    track->cornerRadius = 45;
    track->raycastTarget = false;
    Image* ring = kit::Panel("Knob", &track->object(), {78, 78}, Color::White(), {kKnobTravel, 0});
    ring->shape = Image::Shape::Circle;
    ring->raycastTarget = false;
    kit::MakeIcon(kit::Icon::Check, &ring->object(), 44);
    knob = ring;
    return track;
}

SettingsPopup* BuildSettings(Object* parent) {
    auto [settings, card] = Popup<SettingsPopup>(parent, {900, 720});
    auto* face = card->GetComponent<Image>();
    face->color = kit::palette::kPanelLight;
    KeyLabel("TitleTxt", card, "settingsTitle", 76, {800, 120}, {0, 250}, kit::palette::kTextDark);
    settings->knobTravel = kKnobTravel;
    settings->knobOn = kit::palette::kButton;
    settings->knobOff = Color::White();
    settings->note = SwitchRow(card, "sfx", "settingsSound", 90, settings->noteKnob);
    settings->haptics = SwitchRow(card, "haptics", "settingsHaptics", -70, settings->hapticsKnob);
    ButtonCore* restore = KeyButton(card, "restore", "settingsRestore", {0, -250}, kit::palette::kButtonQuiet);
    restore->object().SetActive(false);
    settings->restore = &restore->object();
    // At the foot: how many streets the player has cleared.
    Text* cleared =
        KeyLabel("ClearedTxt", card, "streetsCleared", 40, {520, 60}, {-100, -245}, kit::palette::kTextDark);
    cleared->horizontalAlignment = Text::HorizontalAlignment::Left;
    cleared->fontSizeMin = 24;
    cleared->color.a = 0.6f;
    settings->debugNum = kit::Label("DebugNum", card, "", 44, {200, 60}, kit::palette::kTextDark);
    settings->debugNum->horizontalAlignment = Text::HorizontalAlignment::Right;
    settings->debugNum->transform().SetLocalPosition({270, -245, 0});
    ButtonCore* close = kit::Button("closeSettings", card, "closeSettings", {120, 120}, kit::palette::kButtonQuiet);
    close->transform().SetLocalPosition({380, 290, 0});
    kit::MakeIcon(kit::Icon::Close, &close->object(), 70);
    return settings;
}

// The reminder question; its yes button pulses while it shows.
NotifyQuestion* BuildNotifyQuestion(Object* parent) {
    auto [question, card] = Popup<NotifyQuestion>(parent, {980, 840});
    KeyLabel("TitleTxt", card, "notifyTitle", 72, {900, 120}, {0, 320}, kit::palette::kGold);
    KeyLabel("BodyTxt", card, "notifyBody", 52, {880, 200}, {0, 170});
    kit::MakeIcon(kit::Icon::Coin, card, 100, kit::palette::kGold)->transform().SetLocalPosition({0, 20, 0});
    question->pulser = &KeyButton(card, "notifyYes", "notifyYesBtn", {0, -140}, kit::palette::kButton)->object();
    KeyButton(card, "notifyNo", "noThanks", {0, -300}, kit::palette::kButtonQuiet, {480, 110});
    return question;
}

// The gear that opens the settings, at the top left of the city screen (its
// later child, so on top of the screen's own tap).
void BuildSettingsGear(Object* cityScreen) {
    ButtonCore* gear = kit::Button("SettingsBtn", cityScreen, "settings", {140, 140}, kit::palette::kButtonQuiet);
    gear->object().GetComponent<Image>()->rect().Pin({0, 1}, {110, -200});
    kit::MakeIcon(kit::Icon::Gear, &gear->object(), 90);
}

}  // namespace

void BuildPrompts(MainSceneLayers& scene) {
    Core& core = scene.core;
    core.goog = kit::Part<GoogReview>(&scene.services);
    core.ratePopup = BuildRatePrompt(&scene.screens);
    core.survey = BuildSurvey(&scene.screens);
    core.notifier = BuildNotifyQuestion(&scene.screens);
    // Last of these, so it is on top of the others.
    core.settingsPopup = BuildSettings(&scene.screens);
    if (core.cityUI) BuildSettingsGear(&core.cityUI->object());
}

}  // namespace ravel::content::services
