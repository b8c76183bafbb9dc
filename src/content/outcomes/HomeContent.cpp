#include "content/outcomes/HomeContent.h"

#include "content/kit/AnimalFaces.h"
#include "content/kit/Icons.h"
#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/outcomes/ChoiceButton.h"
#include "game/outcomes/Home.h"

namespace ravel::content::outcomes {

using namespace ravel::game;

namespace {

constexpr Vec2 kButtonSize{0.44f, 0.3f};  // scene units, before the buttons' beat scale
constexpr float kButtonX = 0.235f;
constexpr float kFaceX = -0.115f;        // the face's medallion, left in the button
constexpr float kFaceSize = 0.19f;       // its diameter
constexpr float kLabelsX = 0.09f;        // the name and the reward, right of the face
constexpr Vec2 kAdvertTag{0.3f, 0.07f};  // the advert's tag on its button
constexpr Vec2 kBubbleSize{0.42f, 0.12f};
constexpr Vec2 kBubbleAt{0.25f, 0.19f};  // over the right survivor; mirrored for the left

// A text in scene units at the game's text scale; size is in the text's own units.
Text* SceneLabel(const char* name, Object* parent, float fontScale, Vec2 size, Vec2 at,
                 const Color& color = kit::palette::kText) {
    Text* t = kit::Label(name, parent, "", kit::kSceneFontSize * fontScale, size, color);
    // The label's size is given before this scale is applied, which is why callers pass numbers
    // like 27 by 6 for a button only 0.44 wide.
    t->transform().SetLocalScale({kit::kTextScale, kit::kTextScale, kit::kTextScale});
    t->transform().SetLocalPosition({at.x, at.y, 0});
    // Keeps the text from catching taps meant for the button beneath it.
    t->raycastTarget = false;
    return t;
}

// One survivor button: the survivor's face in a medallion, beside the name
// over the reward; the advert one carries the advert's mark.
ChoiceButton* BuildChoice(Object* parent, const char* type, float x, const Color& color, Ref<Text>& rewardTxt,
                          bool advert) {
    ButtonCore* button = kit::Button(type, parent, type, kButtonSize, color);
    button->transform().SetLocalPosition({x, -0.05f, 0});
    auto* choice = button->object().AddComponent<ChoiceButton>();

    Image* medallion =
        kit::Panel("Face", &button->object(), {kFaceSize, kFaceSize}, kit::palette::kPanelLight, {kFaceX, 0});
    medallion->shape = Image::Shape::Circle;
    medallion->raycastTarget = false;
    // A head stands on its neck: the pivot low in the medallion so the hair fits.
    Object* headRef = Object::Create("HeadRef", &medallion->object());
    headRef->transform().SetLocalPosition({0, -0.064f, 0});
    headRef->transform().SetLocalScale(Vec3::One() * 0.31f);
    headRef->SetActive(false);
    choice->headRef = headRef;
    choice->dogPicture = kit::DogFace(&medallion->object(), kFaceSize * 0.85f);
    choice->catPicture = kit::CatFace(&medallion->object(), kFaceSize * 0.85f);
    choice->dogPicture->SetActive(false);
    choice->catPicture->SetActive(false);

    choice->nameTxt = SceneLabel("NameTxt", &button->object(), 1.05f, {17, 6}, {kLabelsX, 0.055f});
    // Gold on the free button's green; white on the advert's orange, where gold would not read.
    rewardTxt = SceneLabel("RewardTxt", &button->object(), 1.4f, {17, 7}, {kLabelsX, -0.06f},
                           advert ? kit::palette::kText : kit::palette::kGold);
    Object* icons = Object::Create("Icons", &button->object());
    icons->transform().SetLocalPosition({kButtonSize.x * 0.5f - 0.04f, kButtonSize.y * 0.5f - 0.04f, 0});
    if (advert) {
        // A tag astride the card's top edge, as the advert buttons elsewhere
        // carry it: the play mark and the word, so the dearer survivor reads as
        // one an advert pays for.
        icons->transform().SetLocalPosition({0, kButtonSize.y * 0.5f, 0});
        Image* tag = kit::Panel("AdvertMark", icons, kAdvertTag, kit::palette::kPanel);
        tag->raycastTarget = false;
        Object* play = kit::MakeIcon(kit::Icon::Play, &tag->object(), 0.042f, kit::palette::kAdvert);
        play->transform().SetLocalPosition({-kAdvertTag.x * 0.5f + 0.04f, 0, 0});
        Text* word = SceneLabel("Word", &tag->object(), 0.95f, {14, 4.5f}, {0.025f, 0});
        word->object().AddComponent<FastLocalize>()->key = "advert";
    }
    choice->iconHolder = icons;
    choice->MakeIcons();
    return choice;
}

Object* BuildBubble(const char* name, Object* parent, float x, Ref<Text>& txt) {
    Image* bubble = kit::Panel(name, parent, kBubbleSize, kit::palette::kPanelLight, {x, kBubbleAt.y});
    bubble->raycastTarget = false;
    txt = SceneLabel("SpeechTxt", &bubble->object(), 0.9f, {27, 7}, {}, kit::palette::kTextDark);
    bubble->object().SetActive(false);
    return &bubble->object();
}

}  // namespace

void BuildHome(MainSceneLayers& scene) {
    auto* home = kit::Part<Home>(&scene.screens);
    Object* units = kit::SceneRoot("Units", &home->object());

    // One offset serves both sides, negated here, so the bubbles stay symmetric when kBubbleAt
    // changes.
    home->speechBubLeft = BuildBubble("SpeechBubLeft", units, -kBubbleAt.x, home->speechTxtLeft);
    home->speechBubRight = BuildBubble("SpeechBubRight", units, kBubbleAt.x, home->speechTxtRight);

    Image* panel = kit::Panel("BottomContent", units, {0.98f, 0.56f}, kit::palette::kPanel, {0, -0.7f});
    home->bottomContent = &panel->object();
    home->pickTxt = SceneLabel("PickTxt", &panel->object(), 1.3f, {62, 8}, {0, 0.19f});
    // The label was created empty; its wording comes from this key.
    home->pickTxt->object().AddComponent<FastLocalize>()->key = "pickSurvivor";
    home->choice0Btn =
        BuildChoice(&panel->object(), "homeChoice0", -kButtonX, kit::palette::kButton, home->rewardTxt0, false);
    home->choice1Btn =
        BuildChoice(&panel->object(), "homeChoice1", kButtonX, kit::palette::kAdvert, home->rewardTxt1, true);
    home->bottomContent->SetActive(false);

    home->jokes = {"joke0", "joke1", "joke2"};
    home->object().SetActive(false);
    scene.core.home = home;
}

}  // namespace ravel::content::outcomes
