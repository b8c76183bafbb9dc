#include "content/outcomes/OutcomesContent.h"

#include "content/kit/Widgets.h"
#include "content/outcomes/RescueContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonCore.h"
#include "game/core/Core.h"
#include "game/core/MainUI.h"
#include "game/localization/FastLocalize.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/NextPopup.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"

namespace ravel::content::outcomes {

using namespace ravel::game;

namespace {

// The panel of a stand-in screen, hidden: a card (its middle `at` from the
// view's) with a title (the text of titleKey) and one button of the given type
// string (its caption the text of captionKey; none: set by the screen). The
// rest of the view stays visible and takes the pointer as before.
struct StandInPanel {
    Text* title;
    ButtonCore* button;
    Text* caption;
};

constexpr Vec2 kLowerHalf{0, -420};

template <class T>
StandInPanel BuildPanel(T* screen, const char* titleKey, const char* type, const char* captionKey,
                        const Color& buttonColor = kit::palette::kButton, Vec2 at = kLowerHalf) {
    Object* root = &screen->object();
    Image* card = kit::Panel("Card", root, {960, 520}, kit::palette::kPanel, at);
    Text* title = kit::Label("TitleTxt", &card->object(), "", 80, {900, 160});
    title->transform().SetLocalPosition({0, 130, 0});
    title->object().AddComponent<FastLocalize>()->key = titleKey;
    ButtonCore* button = kit::Button(type, &card->object(), type, {560, 170}, buttonColor);
    button->transform().SetLocalPosition({0, -110, 0});
    Text* caption = kit::Caption(&button->object(), "", 64);
    if (captionKey) caption->object().AddComponent<FastLocalize>()->key = captionKey;
    root->SetActive(false);
    return {title, button, caption};
}

}  // namespace

void Build(MainSceneLayers& scene) {
    Core& core = scene.core;
    Object* s = &scene.screens;
    core.nextPopup = kit::Part<NextPopup>(s);

    auto* retry = kit::Part<Retry>(s);
    retry->btn = &BuildPanel(retry, "tryAgain", "retry", "retry").button->object();
    core.retry = retry;

    auto* retryReward = kit::Part<RetryReward>(s);
    StandInPanel offer =
        BuildPanel(retryReward, "secondChance", "retryRewardNoThanks", nullptr, kit::palette::kButtonQuiet);
    retryReward->noThanksBtn = &offer.button->object();
    retryReward->noThanksTxt = offer.caption;
    core.retryReward = retryReward;

    auto* complete = kit::Part<LevelComplete>(s);
    StandInPanel won = BuildPanel(complete, "streetComplete", "collect", "collect");
    complete->collectBtn = &won.button->object();
    complete->successTxt = won.title;
    core.levelComplete = complete;

    auto* home = kit::Part<Home>(s);
    home->choice0Btn = &BuildPanel(home, "pickSurvivor", "homeChoice0", "nextStreet").button->object();
    core.home = home;

    core.damageFader = kit::Part<DamageFader>(s);

    BuildRescue(scene);
}

}  // namespace ravel::content::outcomes
