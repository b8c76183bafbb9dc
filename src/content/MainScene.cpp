#include "content/MainScene.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/platform/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/city/City.h"
#include "game/city/CityUI.h"
#include "game/combat/TouchDragger.h"
#include "game/core/Core.h"
#include "game/core/DebugMenu.h"
#include "game/core/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/ScreenRecorder.h"
#include "game/effects/CamShakeSimple.h"
#include "game/effects/EndSpeech.h"
#include "game/effects/MessageManager.h"
#include "game/effects/SpawnOverlay.h"
#include "game/effects/TutorialManager.h"
#include "game/level/Runner_SceneManager.h"
#include "game/localization/LanguageSelect.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/GenericGift.h"
#include "game/loot/GunShopUI.h"
#include "game/loot/OfferPopup.h"
#include "game/loot/StorageUI.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/NextPopup.h"
#include "game/outcomes/Rescue.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/safehouse/FullSafePopup.h"
#include "game/safehouse/SafeHouseLiveUI.h"
#include "game/safehouse/SafeHouseUI.h"
#include "game/safehouse/TimerManager.h"
#include "game/services/Ads.h"
#include "game/services/GoogReview.h"
#include "game/services/MaxMediation.h"
#include "game/services/NoRewardAvailablePopup.h"
#include "game/services/NotifyQuestion.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/RemoveAdsDiscount.h"
#include "game/services/SettingsPopup.h"
#include "game/services/SurveyPopup.h"

namespace ravel {

using namespace ravel::game;

namespace {

// An object named after the component class it carries.
template <class T>
T* Part(Object* parent) {
    return Object::Create(T::kTypeName, parent)->template AddComponent<T>();
}

Canvas* MakeCanvas(const char* name, Object* parent, int sortingOrder) {
    auto* canvas = Object::Create(name, parent)->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// A full-screen image; it lets the pointer through unless it is a blocking cover.
Image* Cover(const char* name, Object* parent, const Color& color, bool blocksPointer) {
    Object* o = Object::Create(name, parent);
    auto* image = o->AddComponent<Image>();
    image->rect().Stretch();
    image->color = color;
    image->raycastTarget = blocksPointer;
    return image;
}

Object* BuildCityTemplate(Object& parent) {
    Object* root = Object::Create("City", &parent);
    root->AddComponent<City>();
    return root;
}

}  // namespace

Object* BuildMainScene() {
    if (!Templates::Has("City")) Templates::Register("City", BuildCityTemplate);

    Object* main = Object::Create("Main");

    // The camera rig, first at the street's camera place.
    Object* cameraMover = Object::Create("CameraMover", main);
    cameraMover->transform().SetLocalPosition(Core::kStreetCameraPosition);
    cameraMover->transform().SetLocalEulerAngles(Core::kStreetCameraRotation);
    Object* cameraObject = Object::Create("Main Camera", cameraMover);
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();

    auto* music = Object::Create("Music", main)->AddComponent<AudioSource>();
    music->clip = "music";
    music->loop = true;

    // The services and the street's machinery: no pictures of their own.
    Object* services = Object::Create("Services", main);
    auto* ads = Part<Ads>(services);
    auto* max = Part<MaxMediation>(services);
    auto* levelManager = Part<LevelManager>(services);
    auto* sceneManager = Part<Runner_SceneManager>(services);
    auto* touchDragger = Part<TouchDragger>(services);
    auto* timers = Part<TimerManager>(services);
    auto* notifier = Part<NotifyQuestion>(services);
    auto* goog = Part<GoogReview>(services);
    auto* camShake = Part<CamShakeSimple>(services);
    auto* recorder = Part<ScreenRecorder>(services);
    auto* tutorialManager = Part<TutorialManager>(services);

    // The HUD: money and the grenade button.
    Canvas* hud = MakeCanvas("HUD", main, 0);
    auto* mainUI = hud->object().AddComponent<MainUI>();
    mainUI->money = Part<MoneyUI>(&hud->object());
    Object* bombButton = Object::Create("BombButton", &hud->object());

    // Every screen, above the HUD.
    Canvas* screens = MakeCanvas("Screens", main, 10);
    Object* s = &screens->object();
    auto* cityUI = Part<CityUI>(s);
    cityUI->removeAdsBtn = Object::Create("RemoveAdsBtn", &cityUI->object());
    Object* safeHouseInfo = Object::Create("SafeHouseInfo", s);
    safeHouseInfo->SetActive(false);

    // Adverts and purchases cover everything but the flash.
    Canvas* overlay = MakeCanvas("Overlay", main, 100);
    Object* blackness = &Cover("Blackness", &overlay->object(), Color::Black(), true)->object();
    blackness->SetActive(false);
    Object* processing = &Cover("Processing", &overlay->object(), Color{0, 0, 0, 0.6f}, true)->object();
    processing->SetActive(false);
    // The white flash: invisible until gv::Flash, and never in the pointer's way.
    Canvas* flashCanvas = MakeCanvas("FlashCanvas", main, 1000);
    Image* flash = Cover("Flash", &flashCanvas->object(), Color{1, 1, 1, 0}, false);

    Object* coreObject = Object::Create("Core", main);
    auto* core = coreObject->AddComponent<Core>();
    core->adsRef = ads;
    core->Max = max;
    core->mainUI = mainUI;
    core->blackness = blackness;
    core->Flash = flash;
    core->settingsPopup = Part<SettingsPopup>(s);
    core->music = music;
    core->ratePopup = Part<RatePopupChecker>(s);
    core->cameraMover = cameraMover;
    core->tutorialManager = tutorialManager;
    core->levelManager = levelManager;
    core->nextPopup = Part<NextPopup>(s);
    core->noRewards = Part<NoRewardAvailablePopup>(s);
    core->retry = Part<Retry>(s);
    core->retryReward = Part<RetryReward>(s);
    core->endSpeech = Part<EndSpeech>(s);
    core->levelComplete = Part<LevelComplete>(s);
    core->home = Part<Home>(s);
    core->touchDragger = touchDragger;
    core->sceneManager = sceneManager;
    core->bombButton = bombButton;
    core->messageManager = Part<MessageManager>(s);
    core->cityUI = cityUI;
    core->gunShop = Part<GunShopUI>(s);
    core->storageShop = Part<StorageUI>(s);
    core->offer = Part<OfferPopup>(s);
    core->damageFader = Part<DamageFader>(s);
    core->debugMenu = Part<DebugMenu>(s);
    core->goog = goog;
    core->survey = Part<SurveyPopup>(s);
    core->saveQuestion = Part<SaveQuestion>(s);
    core->spawn = Part<SpawnOverlay>(s);
    core->safeHouse = Part<SafeHouseUI>(s);
    core->safeHouseLive = Part<SafeHouseLiveUI>(s);
    core->timers = timers;
    core->fullSafe = Part<FullSafePopup>(s);
    core->notifier = notifier;
    core->elite = Part<ElitePopup>(s);
    core->processing = processing;
    core->discountPopup = Part<RemoveAdsDiscount>(s);
    core->genericGift = Part<GenericGift>(s);
    core->safeHouseInfo = safeHouseInfo;
    core->rescue = Part<Rescue>(s);
    core->recorder = recorder;
    core->languageSelect = LanguageSelect::Build(s);
    core->camShake = camShake;
    core->mainCamera = camera;
    // levelRunner, city, gunMenu and vehicleMenu are made by the game when needed.
    return main;
}

}  // namespace ravel
