#include "content/city/CityContent.h"

#include "content/kit/SceneUnits.h"
#include "content/kit/Widgets.h"
#include "content/loot/LootScreens.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/City.h"
#include "game/city/CityUI.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"

namespace ravel::content::city {

using namespace ravel::game;

namespace {

// The guns menu's button, on the left above the prompt to play: a pistol over the word.
void BuildGunsButton(Object& screen) {
    ButtonCore* guns = kit::Button("GunsBtn", &screen, "cityBtn0", {280, 250}, kit::palette::kButton);
    guns->object().GetComponent<Image>()->rect().Pin({0, 0}, {190, 900});
    Object* units = kit::SceneRoot("Units", &guns->object());
    loot::ShowcaseGuns(units, {0, 0.03f}, {0.16f, 0.09f});
    Text* word = loot::SceneLabel("Label", units, 1.05f, {0.21f, 0.06f}, {0, -0.065f}, kit::palette::kText);
    word->object().AddComponent<FastLocalize>()->key = "gunsTitle";
}

}  // namespace

// Until the city screen is built: the whole screen is its "tap to play" button,
// over the street, with the prompt pulsing near the bottom. Hidden until opened.
void Build(MainSceneLayers& scene) {
    auto* cityUI = kit::Part<CityUI>(&scene.screens);
    Object& screen = cityUI->object();
    auto* cover = screen.AddComponent<Image>();
    cover->rect().Stretch();
    cover->color = kit::Hex(0x000000, 0.35f);
    screen.AddComponent<ButtonCore>()->buttonID = "tapToPlay";
    Text* prompt = kit::Label("TapToPlayTxt", &screen, "", 96, {1100, 180});
    prompt->rect().Pin({0.5f, 0.22f});
    prompt->object().AddComponent<FastLocalize>()->key = "tapToPlay";
    cityUI->tapToPlayTxt = prompt;
    cityUI->removeAdsBtn = Object::Create("RemoveAdsBtn", &screen);
    BuildGunsButton(screen);
    screen.SetActive(false);
    scene.core.cityUI = cityUI;
}

void RegisterTemplates() {
    Templates::Register("City", [](Object& holder) {
        Object* root = Object::Create("City", &holder);
        root->AddComponent<City>();
        return root;
    });
}

}  // namespace ravel::content::city
