#include "content/MainScene.h"

#include "content/MainSceneLayers.h"
#include "content/Sounds.h"
#include "content/TemplateRegistry.h"
#include "content/city/CityContent.h"
#include "content/combat/CombatContent.h"
#include "content/core/CoreContent.h"
#include "content/effects/EffectsContent.h"
#include "content/kit/Widgets.h"
#include "content/level/LevelContent.h"
#include "content/localization/LocalizationContent.h"
#include "content/loot/LootContent.h"
#include "content/outcomes/OutcomesContent.h"
#include "content/safehouse/SafehouseContent.h"
#include "content/services/ServicesContent.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/controller/Core.h"

namespace ravel {

using namespace ravel::game;

Object* BuildMainScene() {
    content::RegisterTemplates();

    Object* main = Object::Create("Main");
    // First, so that gv::core is set while the rest is built.
    Core* core = kit::Part<Core>(main);

    // The camera rig, first at the street's camera place.
    Object* cameraMover = Object::Create("CameraMover", main);
    cameraMover->transform().SetLocalPosition(Core::kStreetCameraPosition);
    cameraMover->transform().SetLocalEulerAngles(Core::kStreetCameraRotation);
    Object* cameraObject = Object::Create("Main Camera", cameraMover);
    // The camera looks along the rig's -x, so that the z angle of every rig pose
    // is its pitch (the street's pose looks down the road, 26 degrees down).
    cameraObject->transform().SetLocalEulerAngles({0, -90, 0});
    cameraObject->tag = "MainCamera";
    core->cameraMover = cameraMover;
    core->mainCamera = cameraObject->AddComponent<Camera>();

    BuildSoundSources(*main, *core);

    content::MainSceneLayers scene{
        .main = *main,
        .services = *Object::Create("Services", main),
        .hud = kit::ScreenCanvas("HUD", main, 0)->object(),
        .screens = kit::ScreenCanvas("Screens", main, 10)->object(),
        .overlay = kit::ScreenCanvas("Overlay", main, 100)->object(),
        .flash = kit::ScreenCanvas("FlashCanvas", main, 1000)->object(),
        .core = *core,
    };
    // Each subsystem builds its screens and services and wires them on Core.
    // A new screen is one line here, or none if its subsystem is listed.
    content::core::Build(scene);
    content::level::Build(scene);
    content::combat::Build(scene);
    content::effects::Build(scene);
    content::city::Build(scene);
    content::safehouse::Build(scene);
    content::loot::Build(scene);
    content::outcomes::Build(scene);
    content::services::Build(scene);
    content::localization::Build(scene);
    // levelRunner, city, gunMenu and vehicleMenu are made by the game when needed.
    return main;
}

}  // namespace ravel
