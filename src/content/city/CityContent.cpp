#include "content/city/CityContent.h"

#include "content/kit/Widgets.h"
#include "engine/core/Templates.h"
#include "game/city/City.h"
#include "game/city/CityUI.h"
#include "game/core/Core.h"

namespace ravel::content::city {

using namespace ravel::game;

void Build(MainSceneLayers& scene) {
    auto* cityUI = kit::Part<CityUI>(&scene.screens);
    cityUI->removeAdsBtn = Object::Create("RemoveAdsBtn", &cityUI->object());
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
