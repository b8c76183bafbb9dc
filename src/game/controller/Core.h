#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec3.h"
#include "engine/sdk/StoreListener.h"

namespace ravel {
class AudioSource;
class Camera;
class Image;
}  // namespace ravel

namespace ravel::game {

struct SaveData;
class Ads;
class MaxMediation;
class MainUI;
class SettingsPopup;
class RatePopupChecker;
class TutorialManager;
class LevelManager;
class NextPopup;
class NoRewardAvailablePopup;
class Retry;
class RetryReward;
class EndSpeech;
class LevelComplete;
class Home;
class TouchDragger;
class Runner_SceneManager;
class LevelRunner;
class MessageManager;
class City;
class CityUI;
class GunsMenu;
class VehicleMenu;
class GunShopUI;
class StorageUI;
class TossUI;
class OfferPopup;
class DamageFader;
class DebugMenu;
class GoogReview;
class SurveyPopup;
class SaveQuestion;
class SpawnOverlay;
class SafeHouseUI;
class SafeHouseLiveUI;
class TimerManager;
class FullSafePopup;
class NotifyQuestion;
class ElitePopup;
class RemoveAdsDiscount;
class StoreDialog;
class GenericGift;
class Rescue;
class ScreenRecorder;
class LanguageSelect;
class CamShakeSimple;
class BlackFader;
class ButtonCore;
class SoundEffects;

// The one game controller. It lives from launch to exit, holds every screen and
// service (gv::core reaches it from anywhere), runs start-up, starts streets,
// opens the city screen, and gets the application's focus, pause and quit
// events and the store's callbacks.
//
// Start-up, each step finished before the next:
//   Awake    gv::core = this; social service started, app activation reported
//   Start    frame pacing, physics layers, device mode, camera shake, then
//            DataManager::Load, which reads or makes the save record and calls
//   InitServices  analytics, store, adverts, then
//   LoadData      timers, reminder, language, HUD and money, BeginMenu (a
//                 street; on every launch but the first the city screen over
//                 it), firstOpen = false and save, the banner loop.
//
// Each subsystem's content wires its own references when it builds its part of
// the main scene, and they are never replaced: each is registered as required,
// so the start-up check names one the content left out, and the screens use them
// without a null check. The exceptions are saveData, levelRunner, rescue, city,
// gunMenu and vehicleMenu, which the code sets (and clears): check those before use.
// A controller that never starts (a street or a gun tested on its own) holds only
// what its test gave it, so the parts such tests reach keep their checks.
// The screenshot on the space key (a developer tool) is left out.
class Core : public Component, public StoreListener {
    RAVEL_COMPONENT(Core)
public:
    Ref<Ads> adsRef;
    Ref<MaxMediation> Max;
    SaveData* saveData = nullptr;  // pd::saveData() once loaded; read it through pd
    bool isFocused = false;        // no rule reads it
    bool isLoaded = false;         // application events are ignored until LoadData has run
    Ref<MainUI> mainUI;            // its object is also the parent of the guns and vehicle menus
    Ref<Object> blackness;         // full-screen black cover while an advert shows
    Ref<Image> Flash;              // full-screen white image for gv::Flash
    Ref<SettingsPopup> settingsPopup;
    Ref<AudioSource> music;
    Ref<SoundEffects> soundEffects;  // the shot, hit, explosion, reload and button sounds
    Ref<RatePopupChecker> ratePopup;
    Ref<Object> cameraMover;  // the camera rig: screens tween its local position and rotation
    Ref<TutorialManager> tutorialManager;
    Ref<LevelManager> levelManager;
    Ref<NextPopup> nextPopup;
    Ref<NoRewardAvailablePopup> noRewards;
    Ref<Retry> retry;
    Ref<RetryReward> retryReward;
    Ref<EndSpeech> endSpeech;
    Ref<LevelComplete> levelComplete;
    Ref<Home> home;
    Ref<TouchDragger> touchDragger;
    Ref<Runner_SceneManager> sceneManager;
    Ref<Object> bombButton;
    Ref<LevelRunner> levelRunner;  // set by LevelManager::InitLevel
    Ref<MessageManager> messageManager;
    Ref<City> city;  // set by RemakeCity
    Ref<CityUI> cityUI;
    Ref<GunsMenu> gunMenu;         // a new one each time the menu opens
    Ref<VehicleMenu> vehicleMenu;  // a new one each time the menu opens
    Ref<GunShopUI> gunShop;
    Ref<StorageUI> storageShop;
    Ref<TossUI> tossUI;  // the boss's throw screen; shows nothing
    Ref<OfferPopup> offer;
    Ref<DamageFader> damageFader;
    Ref<DebugMenu> debugMenu;
    Ref<GoogReview> goog;
    Ref<SurveyPopup> survey;
    Ref<SaveQuestion> saveQuestion;
    Ref<SpawnOverlay> spawn;
    Ref<BlackFader> blackFader;  // the short black fade over everything
    Ref<SafeHouseUI> safeHouse;
    Ref<SafeHouseLiveUI> safeHouseLive;
    Ref<TimerManager> timers;
    Ref<FullSafePopup> fullSafe;
    Ref<NotifyQuestion> notifier;
    Ref<ElitePopup> elite;
    Ref<Object> processing;  // the cover shown while a purchase runs
    Ref<RemoveAdsDiscount> discountPopup;
    Ref<StoreDialog> storeDialog;  // the store's confirm dialog, over the processing cover
    Ref<GenericGift> genericGift;
    Ref<Object> safeHouseInfo;
    Ref<Rescue> rescue;  // set only while the rescue scene is open
    Ref<ScreenRecorder> recorder;
    Ref<LanguageSelect> languageSelect;
    bool isRecording = false;  // developer screen recording; cleared on pause and quit
    Ref<CamShakeSimple> camShake;
    Ref<Camera> mainCamera;

    static void Reflect(TypeBuilder& t);

    void Awake() override;
    void Start() override;

    void InitServices();
    void SetupAds();  // starts the advert gate once
    void LoadData();
    void BeginMenu();
    // Builds and starts a street; isInit on a later launch builds it as a
    // backdrop for the city screen.
    void BeginLevel(bool isInit);
    void BeginNextLevel();
    void PlayNextLevel();
    void AutoNext();
    // The city screen, always opened with isComplete false.
    void OpenCity(bool isComplete, bool isFirst);
    void RemakeCity();
    // A copy of the named template under parent with these local values; null
    // (and an error in the log) for an unknown name.
    Object* Instant(const std::string& path, Object* parent, const Vec3& pos, const Vec3& scl, const Vec3& rot);
    void EnterHome();
    void OpenRoundComplete();
    void CheckAskRate();
    void AskRate();
    void UpdateCoins();
    void DestroyAds();
    // Shows the banner unless adverts are removed; runs again every second.
    void ForeverBanner();
    void VibrationLock();
    void VibrationUnlock();
    void CloseProcessing();
    void RemovedAds();
    // The end of a rewarded flow (Ads): the "Reward:" event, the payer of this
    // reward type in GameRewards (none for another type), then a save, whether
    // or not the advert was earned.
    void GiveReward(const std::string& type, bool gotReward);
    // The end of an interstitial: if one was open, closes the street-complete
    // screen and then the save-or-not question, whichever is active.
    void PostInterstitial();

    // ---- buttons: every ButtonCore reports here with its type string, and the
    // press runs its row in GameButtons (each subsystem's <Subsystem>Buttons.cpp)
    void ButtonDown(const std::string& type, ButtonCore* button);
    void ButtonUp(const std::string& type, ButtonCore* button);
    void ButtonClick(const std::string& type, ButtonCore* button);

    // ---- the store's callbacks, forwarded to StoreCore
    void OnInitialized(StoreController* controller, StoreExtensions* extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

    // ---- the application's events (ignored until loaded)
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The device mode for a screen's width / height.
    static std::string DeviceModeFor(float aspect);
    // The street's camera place (BeginNextLevel) and the city map's (RemakeCity).
    static constexpr Vec3 kStreetCameraPosition{-0.5730006f, 1.92153f, -5.784695f};
    static constexpr Vec3 kStreetCameraRotation{0, 90.00001f, 26.343f};
    static constexpr Vec3 kCityCameraPosition{-5.622f, 10.26f, -7.237f};
    static constexpr Vec3 kCityCameraRotation{10.449f, 111.215f, 55.604f};
    static constexpr Vec3 kCityPosition{-3.159817f, -3.636036f, 4.676617f};

private:
    // Places the camera rig with zero-length tweens: it lands on the next tween update.
    void PlaceCameraRig(const Vec3& position, const Vec3& rotation);
};

}  // namespace ravel::game
