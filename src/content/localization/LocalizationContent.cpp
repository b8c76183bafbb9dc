#include "content/localization/LocalizationContent.h"

#include "content/kit/Icons.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/localization/LanguageSelect.h"

namespace ravel::content::localization {

using namespace ravel::game;

namespace {

// Hidden: a backdrop, the title, a button per language (named by its type
// string, its language's own name on it) in two columns, the developer line and
// a cross at the top right that closes the screen.
LanguageSelect* BuildLanguageScreen(Object* parent) {
    LanguageSelect* screen = kit::Part<LanguageSelect>(parent);
    Object* root = &screen->object();
    kit::Cover("Backdrop", root, kit::palette::kBackdrop, true);

    screen->languageTitle = kit::Label("Title", root, "", 64, {900, 120});
    screen->languageTitle->object().AddComponent<FastLocalize>()->key = "languageTitle";
    screen->languageTitle->rect().Pin({0.5f, 1}, {0, -220});

    // Two columns of six, 440 x 130 with 30 between, centred.
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        const Language& language = kLanguages[i];
        ButtonCore* button = kit::Button(language.buttonType, root, language.buttonType, {440, 130},
                                         kit::palette::kLanguage, language.ownName, 48);
        auto* face = button->object().GetComponent<Image>();
        face->rect().Pin({0.5f, 0.5f}, {(i % 2 == 0 ? -235.0f : 235.0f), 400.0f - 160.0f * static_cast<float>(i / 2)});
        screen->*LanguageSelect::kButtons[i] = face;
    }

    screen->debugTxt = kit::Label("Debug", root, "", 32, {600, 60});
    screen->debugTxt->rect().Pin({0.5f, 0}, {0, 160});

    ButtonCore* close = kit::Button("closeLanguage", root, "closeLanguage", {140, 140});
    close->object().GetComponent<Image>()->rect().Pin({1, 1}, {-110, -110});
    kit::MakeIcon(kit::Icon::Close, &close->object(), 80);
    root->SetActive(false);
    return screen;
}

}  // namespace

void Build(MainSceneLayers& scene) { scene.core.languageSelect = BuildLanguageScreen(&scene.screens); }

}  // namespace ravel::content::localization
