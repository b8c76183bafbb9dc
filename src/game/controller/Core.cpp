/*
 * Acts as the hub the rest of the game reaches through gv::core. Awake publishes it and registers
 * the buttons, Start sets frame rate, physics layers and camera and loads the data, and
 * InitServices, called separately, brings up analytics, store and adverts before LoadData.
 * LoadData ends in BeginMenu, which opens a street and, on later launches, the city over it. From
 * then on buttons, rewards, store callbacks and application events arrive here and are passed on.
 * The save record from pd::saveData and the flags in gv are the state shared along the way.
 */
#include "game/controller/Core.h"

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/city/City.h"
#include "game/city/CityUI.h"
#include "game/controller/ButtonRegistry.h"
#include "game/controller/LevelManager.h"
#include "game/core/ButtonDispatch.h"
#include "game/core/ButtonTable.h"
#include "game/core/DataManager.h"
#include "game/core/MainUI.h"
#include "game/core/RewardTable.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/CamShakeSimple.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/localization/LanguageSelect.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/safehouse/TimerManager.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"
#include "game/services/GoogReview.h"
#include "game/services/MaxMediation.h"
#include "game/services/NotifyQuestion.h"
#include "game/services/RemoveAdsDiscount.h"
#include "game/services/StoreCore.h"

namespace ravel::game {

// References without Required, such as levelRunner, city and rescue, may be empty, so code using
// them has to test for null. The required ones are mostly used here without a test.
void Core::Reflect(TypeBuilder& t) {
    // What the content wires is required; what the code makes on demand is not.
    t.Reference("adsRef", &Core::adsRef)
        .Required()
        .Reference("Max", &Core::Max)
        .Required()
        .Reference("mainUI", &Core::mainUI)
        .Required()
        .Reference("blackness", &Core::blackness)
        .Required()
        .Reference("Flash", &Core::Flash)
        .Required()
        .Reference("settingsPopup", &Core::settingsPopup)
        .Required()
        .Reference("music", &Core::music)
        .Required()
        .Reference("soundEffects", &Core::soundEffects)
        .Required()
        .Reference("ratePopup", &Core::ratePopup)
        .Required()
        .Reference("cameraMover", &Core::cameraMover)
        .Required()
        .Reference("tutorialManager", &Core::tutorialManager)
        .Required()
        .Reference("levelManager", &Core::levelManager)
        .Required()
        .Reference("nextPopup", &Core::nextPopup)
        .Required()
        .Reference("noRewards", &Core::noRewards)
        .Required()
        .Reference("retry", &Core::retry)
        .Required()
        .Reference("retryReward", &Core::retryReward)
        .Required()
        .Reference("endSpeech", &Core::endSpeech)
        .Required()
        .Reference("levelComplete", &Core::levelComplete)
        .Required()
        .Reference("home", &Core::home)
        .Required()
        .Reference("touchDragger", &Core::touchDragger)
        .Required()
        .Reference("sceneManager", &Core::sceneManager)
        .Required()
        .Reference("bombButton", &Core::bombButton)
        .Required()
        .Reference("levelRunner", &Core::levelRunner)
        .Reference("messageManager", &Core::messageManager)
        .Required()
        .Reference("city", &Core::city)
        .Reference("cityUI", &Core::cityUI)
        .Required()
        .Reference("gunMenu", &Core::gunMenu)
        .Reference("vehicleMenu", &Core::vehicleMenu)
        .Reference("gunShop", &Core::gunShop)
        .Required()
        .Reference("storageShop", &Core::storageShop)
        .Reference("tossUI", &Core::tossUI)
        .Required()
        .Reference("offer", &Core::offer)
        .Required()
        .Reference("damageFader", &Core::damageFader)
        .Required()
        .Reference("debugMenu", &Core::debugMenu)
        .Required()
        .Reference("goog", &Core::goog)
        .Required()
        .Reference("survey", &Core::survey)
        .Required()
        .Reference("saveQuestion", &Core::saveQuestion)
        .Required()
        .Reference("spawn", &Core::spawn)
        .Required()
        .Reference("blackFader", &Core::blackFader)
        .Required()
        .Reference("safeHouse", &Core::safeHouse)
        .Required()
        .Reference("safeHouseLive", &Core::safeHouseLive)
        .Required()
        .Reference("timers", &Core::timers)
        .Required()
        .Reference("fullSafe", &Core::fullSafe)
        .Required()
        .Reference("notifier", &Core::notifier)
        .Required()
        .Reference("elite", &Core::elite)
        .Required()
        .Reference("processing", &Core::processing)
        .Required()
        .Reference("discountPopup", &Core::discountPopup)
        .Required()
        .Reference("storeDialog", &Core::storeDialog)
        .Required()
        .Reference("genericGift", &Core::genericGift)
        .Required()
        .Reference("safeHouseInfo", &Core::safeHouseInfo)
        .Required()
        .Reference("rescue", &Core::rescue)
        .Reference("recorder", &Core::recorder)
        .Required()
        .Reference("languageSelect", &Core::languageSelect)
        .Required()
        .Reference("camShake", &Core::camShake)
        .Required()
        .Reference("mainCamera", &Core::mainCamera)
        .Required()
        .Method("ForeverBanner", &Core::ForeverBanner)
        .Method("VibrationUnlock", &Core::VibrationUnlock);
}

// ---- start-up

void Core::Awake() {
    // Published first, because ControllerLink and the combat code find the controller through this
    // pointer and do without it while it is null.
    gv::core = this;
    RegisterButtons();
    // ActivateApp has to follow initialization: it runs at once when the SDK is already up,
    // otherwise from the callback of Init.
    if (SocialSdk::IsInitialized()) SocialSdk::ActivateApp();
    else SocialSdk::Init([] { SocialSdk::ActivateApp(); });
}

std::string Core::DeviceModeFor(float aspect) {
    // Tested from the widest down, with each limit belonging to the wider mode: 0.75 gives "ipad",
    // 0.5625 gives "old", 0.46 gives "normal", and exactly 0.5 is still "old".
    if (aspect >= 0.65f) return "ipad";
    if (aspect >= 0.5f) return "old";
    return "normal";
}

void Core::Start() {
    Application::targetFrameRate = 60;
    Application::vSyncCount = 0;
    // The engine reserves its tween pool when it is made; the game wants 5000.
    if (TweenManager* tweens = TweenManager::CurrentOrNull(); !tweens || tweens->capacity() != 5000)
        Log::Warning("tween capacity is " + std::to_string(tweens ? tweens->capacity() : 0) + ", not 5000");
    if (PhysicsWorld* physics = PhysicsWorld::CurrentOrNull()) {
        // Bodies on the two layers of each pair pass through each other; without a physics world
        // the setting is skipped.
        physics->IgnoreLayerCollision(15, 14);
        physics->IgnoreLayerCollision(10, 17);
    }
    // The camera draws the whole screen, so its aspect is the screen's.
    gv::deviceMode = DeviceModeFor(Screen::aspect());
    camShake->mainCamera = mainCamera;
    // The shake's reference position is taken here, before BeginNextLevel or RemakeCity can move
    // the camera rig.
    camShake->originalCameraPosition = mainCamera->transform().position();
    DataManager::Load();
}

void Core::InitServices() {
    // LoadData sets this pointer again to the same record, so it is valid during the service
    // set-up below as well.
    saveData = &pd::saveData();
    // Analytics starts whatever the record's analyticsOn says.
    Analytics::Initialize();
    // Raised before LoadData, which already logs a level start by way of BeginMenu.
    gv::GAOK = true;
    StoreCore::Setup(*this);
    SetupAds();
    // Comes last because it opens the first street and the menu, which use the services set up
    // above.
    LoadData();
}

void Core::SetupAds() {
    if (adsRef->wasSetup) return;
    // Set before Setup runs, so the second call, from LoadData, returns at once, as would one made
    // from inside Setup.
    adsRef->wasSetup = true;
    adsRef->Setup();
}

void Core::LoadData() {
    SaveData& sd = pd::saveData();
    saveData = &sd;
    // The street template's index: forced on every launch, whatever was saved.
    sd.currentLevel = 6;
    SetupAds();
    timers->Begin();
    // On every launch but the first the safe-house cash box holds one full cash value.
    if (!sd.firstOpen) sd.cashBoxCash = gv::GetCashValue();
    if (sd.languageSet != 0) {
        // Only an edited file has a decided language without a code: it speaks English.
        gv::SetLanguage(sd.activeLanguage.value_or("eng"));
    } else {
        Localizer::DecideLanguage();  // saves, still with firstOpen as loaded
        sd.languageSet = 1;
    }
    languageSelect->SetLanguage();
    // After the language is known: the reminder speaks it.
    notifier->StartNotifications();
    gv::ResetStartTime();
    isFocused = true;
    mainUI->InitUI();
    // Follows InitUI, so the gold is written to a HUD that is already set up.
    UpdateCoins();
    // Opens the gate for the focus, pause and quit handlers, which ignore their events until the
    // record and HUD are ready.
    isLoaded = true;
    // Someone who bought the removal earlier loses the button and banner here; the flag is already
    // set, so ForeverBanner below will not bring the banner back.
    if (sd.removedAds) DestroyAds();
    // The music from launch, unless the player switched sound off.
    if (sd.audioEnabled) music->Play();
    Log::Info("CHECK STATE " + std::to_string(sd.currentLevel) + "  " + (sd.firstOpen ? "True" : "False"));
    BeginMenu();
    // Cleared only now: the cash box, DecideLanguage, BeginLevel and BeginMenu above must all
    // still see the value as loaded. Clearing it earlier would turn a first launch into a later
    // one.
    sd.firstOpen = false;
    pd::save();
    ForeverBanner();
}

void Core::BeginMenu() {
    // On the first launch this makes a playable street, since isInit is true but firstOpen is too;
    // on later launches the same call makes the backdrop.
    BeginLevel(true);
    // The first launch plays its first street at once; later ones show the city over a backdrop street.
    if (!pd::saveData().firstOpen) OpenCity(false, true);
}

// ---- streets

void Core::BeginLevel(bool isInit) {
    Log::Info("== LEVEL BEGIN");
    // The scene manager's object may have been switched off, so it is made active before the level
    // is built.
    sceneManager->object().SetActive(true);
    // Never a boss street from here; a backdrop only when isInit and not the first launch.
    levelManager->InitLevel(false, isInit && !pd::saveData().firstOpen);
    GA::LogLevelStart(pd::saveData().hiddenLevelID);
    gv::StartLevelTime();
    Log::Info("== LEVEL BEGIN DONE");
}

void Core::PlaceCameraRig(const Vec3& position, const Vec3& rotation) {
    // Both parts go through tweens of zero seconds in the rig's local axes.
    Tweens::MoveLocal(*cameraMover, position, 0);
    Tweens::RotateLocal(*cameraMover, rotation, 0);
}

void Core::BeginNextLevel() {
    // Undoes the city pose that RemakeCity gives the rig. Unlike BeginLevel, this path also clears
    // the old street itself, and it leaves the street progress and saved money alone.
    PlaceCameraRig(kStreetCameraPosition, kStreetCameraRotation);
    sceneManager->OnSides();
    // The old street has to go before InitLevel makes the next one, or both would stand at once.
    levelManager->ClearLevel();
    levelManager->InitLevel(false, false);
    GA::LogLevelStart(pd::saveData().hiddenLevelID);
    gv::StartLevelTime();
    home->Close();
}

void Core::PlayNextLevel() {
    cityUI->Close();
    gv::runnerLoadPath = "";
    // Progress and saved money go back to zero before BeginLevel, so the new street does not start
    // with the last one's values.
    gv::streetProgress = 0;
    home->savedMoneyAmount = 0;
    // False rules out a backdrop whatever firstOpen says: the street is there to be played.
    BeginLevel(false);
}

void Core::AutoNext() {
    // Nothing follows the final level. For the others only the next level is made: no clearing, no
    // start event in the analytics and no restart of the level clock, unlike BeginNextLevel.
    if (levelManager->isFinalLevel) return;
    levelManager->InitLevel(false, false);
}

// ---- city and screens

void Core::OpenCity(bool /*isComplete: the city screen always opens as not complete*/, bool isFirst) {
    // The four mode flags are cleared before the screen opens, so it never starts with a shop,
    // safe-house or boss flag left from before. TouchDragger, for one, drops ordinary zombies'
    // boxes while isBoss is 1.
    gv::isGunShop = 0;
    gv::isStorage = 0;
    gv::isSafeHouse = 0;
    gv::isBoss = 0;
    cityUI->Open(false, isFirst);
}

void Core::RemakeCity() {
    Object* made = Templates::Instantiate("City");
    // Without a "City" template the earlier city reference stays, yet the camera still moves to
    // the city pose.
    if (made) {
        made->transform().SetLocalPosition(kCityPosition);
        city = made->GetComponent<City>();
        if (city) city->Open(false, true);
    }
    PlaceCameraRig(kCityCameraPosition, kCityCameraRotation);
}

Object* Core::Instant(const std::string& path, Object* parent, const Vec3& pos, const Vec3& scl, const Vec3& rot) {
    Object* made = Templates::Instantiate(path);
    if (!made) return nullptr;
    // The parent comes first because position, scale and angles are all relative to it; a later
    // change of parent could alter them.
    made->SetParent(parent);
    made->transform().SetLocalPosition(pos);
    made->transform().SetLocalScale(scl);
    made->transform().SetLocalEulerAngles(rot);
    return made;
}

void Core::EnterHome() { home->Open(); }

// Only saves; it opens no screen.
void Core::OpenRoundComplete() { pd::save(); }

void Core::CheckAskRate() { goog->InitReview(); }

void Core::AskRate() { goog->InitReview(); }

void Core::UpdateCoins() {
    // A controller that never started (a street tested on its own) has no HUD.
    if (mainUI) mainUI->money->UpdateGold(true);
}

// ---- adverts and purchases

void Core::DestroyAds() {
    if (cityUI->removeAdsBtn) cityUI->removeAdsBtn->SetActive(false);
    // Hides the banner once only. ForeverBanner would show it again within a second, so removedAds
    // must be true before this is called, as it is in both LoadData and RemovedAds.
    adsRef->KillBanner();
}

void Core::ForeverBanner() {
    if (!pd::saveData().removedAds) Max->ShowBanner();
    // Books its own next run a second later even when adverts are removed. The flag is read afresh
    // on each run, so a purchase made meanwhile takes effect without stopping the loop.
    Invoke(&Core::ForeverBanner, 1);
}

void Core::VibrationLock() {
    Util::vibrationIsLocked = true;
    // Each lock restarts the 0.1 s wait. Locks at 0 s and 0.06 s end at 0.16 s; without the cancel
    // the first unlock would cut the second lock short at 0.1 s.
    CancelInvoke(&Core::VibrationUnlock);
    Invoke(&Core::VibrationUnlock, 0.1f);
}

void Core::VibrationUnlock() { Util::vibrationIsLocked = false; }

void Core::CloseProcessing() { processing->SetActive(false); }

void Core::RemovedAds() {
    // Set before DestroyAds so the banner loop cannot show the banner again, and saved at the end
    // so the purchase lasts beyond this run.
    pd::saveData().removedAds = true;
    discountPopup->Close();
    DestroyAds();
    pd::save();
}

void Core::GiveReward(const std::string& type, bool /*gotReward: paid either way*/) {
    GA::LogCustom("Reward:" + type, -1);
    // The payer for this type changes the record, so the save has to follow it or the reward could
    // be lost on exit.
    GameRewards().Pay(type, *this);
    pd::save();
}

void Core::PostInterstitial() {
    // The flag makes this run once for each interstitial: a second close event finds it false and
    // leaves the screens alone.
    if (!adsRef->interstitialOpen) return;
    adsRef->interstitialOpen = false;
    // Only a screen actually showing is closed, so Close never runs on one that was not open when
    // the advert came up.
    if (levelComplete->object().activeInHierarchy()) levelComplete->Close();
    if (saveQuestion->object().activeInHierarchy()) saveQuestion->Close();
}

// ---- buttons

void Core::ButtonDown(const std::string& type, ButtonCore* button) { GameButtons().Down(type, *this, button); }

void Core::ButtonUp(const std::string& type, ButtonCore* button) { GameButtons().Up(type, *this, button); }

// The table finds the row by type and gets this controller and the button, which the row's action
// needs to reach a screen or the pressed object.
void Core::ButtonClick(const std::string& type, ButtonCore* button) { GameButtons().Click(type, *this, button); }

// ---- the store's callbacks

void Core::OnInitialized(StoreController* controller, StoreExtensions* extensions) {
    StoreCore::OnInitialized(controller, extensions);
}

void Core::OnInitializeFailed(InitializationFailureReason reason) { StoreCore::OnInitializeFailed(reason); }

PurchaseProcessingResult Core::ProcessPurchase(const PurchaseEventArgs& args) {
    // The processing overlay goes first, here and in OnPurchaseFailed, so it is gone whatever the
    // store code does next.
    CloseProcessing();
    StoreCore::ProcessPurchase(args);
    return PurchaseProcessingResult::Complete;  // consumed at once: nothing is left pending
}

void Core::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    CloseProcessing();
    StoreCore::OnPurchaseFailed(product, reason);
}

// ---- application events

void Core::OnApplicationFocus(bool hasFocus) {
    // Focus events can arrive during start-up, before LoadData has finished; the record is not
    // touched until then.
    if (!isLoaded) return;
    if (hasFocus) {
        isFocused = true;
        return;
    }
    SaveData& sd = pd::saveData();
    if (sd.firstExit == 0) {  // once per install
        // Marked and saved on the first loss of focus, so the event with the current hiddenLevelID
        // is not logged again on later ones.
        sd.firstExit = 1;
        GA::LogCustom("FirstMinimizeGame_" + std::to_string(sd.hiddenLevelID), -1);
        pd::save();
    }
    isFocused = false;
}

void Core::OnApplicationPause(bool /*paused or resumed alike*/) {
    if (!isLoaded) return;
    isFocused = false;
    isRecording = false;
}

void Core::OnApplicationQuit() {
    // Quitting only drops the two flags and writes no save, so code that changes the record has to
    // call pd::save itself, as GiveReward and RemovedAds do.
    if (!isLoaded) return;
    isFocused = false;
    isRecording = false;
}

}  // namespace ravel::game
