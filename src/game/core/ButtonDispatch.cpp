// What each button does: Core looks a pressed button's type string up in the
// table of its event (down, up, click) and runs the row. A row may play the
// Selection haptic first and may have a condition; a failed condition means the
// press does nothing at all, haptic included. Type strings compare exactly; one
// that is in no table does nothing. Screens a later piece of work builds are
// stand-ins that log the call.

#include "game/core/ButtonDispatch.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetwork.h"
#include "game/city/City.h"
#include "game/city/CityUI.h"
#include "game/city/VehicleMenu.h"
#include "game/combat/Reloader.h"
#include "game/core/ButtonCore.h"
#include "game/core/Core.h"
#include "game/core/DebugBtn.h"
#include "game/core/DebugMenu.h"
#include "game/core/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/localization/LanguageSelect.h"
#include "game/localization/Languages.h"
#include "game/loot/ChestBtn.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/GenericGift.h"
#include "game/loot/GunMenuBtn.h"
#include "game/loot/GunShopUI.h"
#include "game/loot/GunsMenu.h"
#include "game/loot/OfferPopup.h"
#include "game/loot/StorageUI.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/NextPopup.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/safehouse/FullSafePopup.h"
#include "game/safehouse/SafeHouseLiveUI.h"
#include "game/safehouse/SafeHouseUI.h"
#include "game/safehouse/UpgradeIdleBtn.h"
#include "game/services/AdOverlay.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"
#include "game/services/GoogReview.h"
#include "game/services/NoRewardAvailablePopup.h"
#include "game/services/NotifyQuestion.h"
#include "game/services/PublisherSdk.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/RemoveAdsDiscount.h"
#include "game/services/SettingsPopup.h"
#include "game/services/StoreCore.h"
#include "game/services/StoreDialog.h"
#include "game/services/SurveyPopup.h"

namespace ravel::game {

namespace {

using Condition = bool (*)(Core&, ButtonCore*);
using Action = std::function<void(Core&, ButtonCore*)>;

// One row of a table. The condition is a plain function pointer, so only a function or a lambda
// without captures fits there; the action is a std::function because the language rows capture
// their language code.
struct Press {
    bool selectionHaptic;
    Condition condition;  // null: always
    Action action;
};
using Table = std::unordered_map<std::string_view, Press>;

constexpr bool kSelection = true;  // the Selection haptic before the action
constexpr bool kNoHaptic = false;

// The action that calls method on the screen Core holds in field; nothing
// while Core holds none.
template <auto field, auto method>
void On(Core& c, ButtonCore*) {
    // The field is read at press time, not when the table is built, so a row keeps working after
    // Core's reference is replaced, as happens with the guns and vehicle menus on each opening.
    // Both template arguments are compile-time constants, so each field and method pair is its own
    // function and needs no captures.
    if (auto* screen = (c.*field).get()) (screen->*method)();
}

// The component T on the pressed button's own object, or on its parent; null
// without a button or the component.
template <class T>
T* OnButton(ButtonCore* b) {
    return b ? b->object().GetComponent<T>() : nullptr;
}
template <class T>
T* OnParent(ButtonCore* b) {
    // An object at the root has no parent, so that is checked before the component lookup.
    return b && b->object().parent() ? b->object().parent()->GetComponent<T>() : nullptr;
}

// Starts the rewarded flow for a reward type. The same kind of string comes back to
// Core::GiveReward at the end of the flow, where it selects the payer, so changing a string in a
// row below means changing it there too.
void ShowReward(Core& c, const std::string& type) {
    if (c.adsRef) c.adsRef->ShowReward(type);
}

// Shared by the rows survey0 to survey4. The survey closes before the discount popup can open, so
// the two are not asked for at once. Only choice 0 leads to the discount, and only while the
// record does not have adverts removed: choice 3 logs SurveyChoice3, closes the survey and stops
// there.
void AnswerSurvey(Core& c, int choice) {
    GA::LogCustom("SurveyChoice" + std::to_string(choice), -1);
    if (c.survey) c.survey->Close();
    if (choice == 0 && !pd::saveData().removedAds && c.discountPopup) c.discountPopup->Open();
}

// A menu template built under the HUD at its origin, and its screen; null when
// the template or the screen is missing (the copier logs an unknown name).
template <class T>
T* BuildMenu(Core& c, const char* name) {
    // The HUD's object is the parent of the copy, so without a HUD nothing is built.
    if (!c.mainUI) return nullptr;
    Object* menu = c.Instant(name, &c.mainUI->object(), {0, 0, 0}, {1, 1, 1}, {0, 0, 0});
    return menu ? menu->GetComponent<T>() : nullptr;
}

// The city menu button at index is there and its lock overlay is hidden.
bool CityMenuUnlocked(Core& c, size_t index) {
    // The size test must come before the indexing below, which is unchecked. With one entry in the
    // list, index 0 passes and index 1 counts as locked.
    if (!c.cityUI || c.cityUI->cityMenuBtns.size() <= index) return false;
    const CityMenuBtn* button = c.cityUI->cityMenuBtns[index].get();
    // A button that has no lock overlay counts as unlocked.
    return button && !(button->locked && button->locked->activeSelf());
}

// Adapts TakesClick to the Condition signature; neither Core nor the button is needed for the
// answer.
bool AdvertTakesClick(Core&, ButtonCore*) { return AdOverlay::TakesClick(); }

// Used by both chest rows. The ChestBtn sits on the parent of the pressed button, and its rawID
// tells the storage screen which chest was chosen. The rows have no condition, so a press that
// finds no ChestBtn still gives the haptic and the click sound.
void SelectChest(Core& c, ButtonCore* b) {
    if (const ChestBtn* chest = OnParent<ChestBtn>(b); chest && c.storageShop)
        c.storageShop->SelectedChest(chest->rawID);
}

// Rows that act the moment the pointer lands. The table is a function-local static: it is built on
// the first call and reused for the rest of the process.
const Table& DownTable() {
    static const Table table = {
        {"tap", {kSelection, nullptr, On<&Core::levelManager, &LevelManager::ButtonDown>}},
        {"drive",
         {kNoHaptic, nullptr,
          [](Core& c, ButtonCore*) {
              // The city and its vehicle each carry a flag of their own, so both are set. The city
              // screen is told separately and hears the press even when no city is built. There is
              // no "drive" row in UpTable, so letting go changes nothing through these tables.
              if (c.city) {
                  c.city->driving = true;
                  if (c.city->vehicle) c.city->vehicle->isDriving = true;
              }
              if (c.cityUI) c.cityUI->DriveDown();
          }}},
        {"grabMeter",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // Runs on pointer down rather than on the click, so holding the finger on the button
              // does not delay the moment at which the meter is read.
              if (c.mainUI && c.mainUI->grabMeter) c.mainUI->grabMeter->GrabResult();
          }}},
    };
    return table;
}

// Only "tap" has a release row, and LevelManager::ButtonUp has an empty body, so a release gives
// the haptic and nothing else. As "tap" has no click row either, a full tap gives two haptics, one
// down and one up, and no click sound.
const Table& UpTable() {
    static const Table table = {
        {"tap", {kSelection, nullptr, On<&Core::levelManager, &LevelManager::ButtonUp>}},
    };
    return table;
}

// Builds the click rows in two steps: the fixed ones from the list, then one for each language. It
// is a function of its own because the second step needs a loop, which a plain initializer could
// not hold.
Table MakeClickTable() {
    Table table = {
        // Street and level outcomes
        {"throwBomb",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // The runner is looked up on the street now built, so the grenade goes to that
              // street or, when there is none, nowhere.
              if (!c.levelManager || !c.levelManager->currentLevel) return;
              if (auto* runner = c.levelManager->currentLevel->object().GetComponent<LevelRunner>())
                  runner->ThrowGrenade();
          }}},
        {"tapReload",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // The reloader is reached through the HUD, and either may be absent when only a part
              // of the game is built, so both are checked.
              if (c.mainUI && c.mainUI->reloader) c.mainUI->reloader->TapFill();
          }}},
        {"retry",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // Set before InitLevel, so the street's start-up code can already see that this is a
              // retry.
              gv::didRetry = true;
              // The arguments are worked out before InitLevel clears the old street, so isBoss is
              // still read from the runner of the street being retried. A boss street therefore
              // comes back as a boss street (true, false); with no runner the call gets false for
              // both.
              if (c.levelManager) c.levelManager->InitLevel(c.levelRunner && c.levelRunner->isBoss, false);
              if (c.retry) c.retry->Close();
          }}},
        {"collect", {kSelection, nullptr, On<&Core::levelComplete, &LevelComplete::Collect>}},
        {"retryRewardYes", {kSelection, nullptr, [](Core& c, ButtonCore*) { ShowReward(c, "retryGrab"); }}},
        {"retryRewardNoThanks", {kSelection, nullptr, On<&Core::retryReward, &RetryReward::EndRewardTimer>}},
        {"skip", {kSelection, nullptr, [](Core& c, ButtonCore*) { ShowReward(c, "skip"); }}},
        {"next",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // AutoNext runs first, while the popup is still open; the popup is closed whether or
              // not a new street was built.
              c.AutoNext();
              if (c.nextPopup) c.nextPopup->Close();
          }}},
        {"TreasureOpen", {kSelection, nullptr, [](Core& c, ButtonCore*) { ShowReward(c, "bossChest"); }}},
        {"TreasureNoThanks", {kSelection, nullptr, On<&Core::levelRunner, &LevelRunner::EndTreasureNo>}},
        {"saveQuestion0", {kSelection, nullptr, On<&Core::saveQuestion, &SaveQuestion::SelectAnswer0>}},
        {"saveQuestion1", {kSelection, nullptr, On<&Core::saveQuestion, &SaveQuestion::SelectAnswer1>}},
        {"homeChoice0", {kNoHaptic, nullptr, On<&Core::home, &Home::SelectLeft>}},
        {"homeChoice1", {kNoHaptic, nullptr, On<&Core::home, &Home::SelectRight>}},

        // City screen and menus
        {"play", {kSelection, nullptr, [](Core& c, ButtonCore*) { c.PlayNextLevel(); }}},
        {"tapToPlay", {kSelection, nullptr, On<&Core::cityUI, &CityUI::PlaySelected>}},
        {"toggleAim",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              if (c.cityUI && c.cityUI->autoAim) c.cityUI->autoAim->ToggleAim();
          }}},
        {"tutorialSafeHouse", {kSelection, nullptr, On<&Core::cityUI, &CityUI::TutorialClose>}},
        {"cityBtn0",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // The new menu is stored in Core before it is opened, because the menu's own buttons
              // (closeGuns, gunMenuBtn) find it through that reference. If the build fails, the
              // stored null makes those rows do nothing. Unlike the next two buttons, this one has
              // no lock to pass.
              c.gunMenu = BuildMenu<GunsMenu>(c, "GunMenu");
              if (c.gunMenu) c.gunMenu->Open();
          }}},
        {"cityBtn1",
         {kSelection, [](Core& c, ButtonCore*) { return CityMenuUnlocked(c, 1); },
          [](Core& c, ButtonCore*) {
              // Stored before Open for the same reason as the guns menu. The number in the type
              // string is not the lock's index in general: this button tests entry 1 of
              // cityMenuBtns, while cityBtn2 tests entry 0.
              c.vehicleMenu = BuildMenu<VehicleMenu>(c, "VehicleMenu");
              if (c.vehicleMenu) c.vehicleMenu->Open();
          }}},
        {"cityBtn2",
         {kSelection, [](Core& c, ButtonCore*) { return CityMenuUnlocked(c, 0); },
          [](Core& c, ButtonCore*) {
              // The tutorial is closed before the safe house opens; the tutorialSafeHouse button
              // makes the same call without opening the screen.
              if (c.cityUI) c.cityUI->TutorialClose();
              if (c.safeHouseLive) c.safeHouseLive->Open();
          }}},
        {"closeGuns",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // Close has to run before Destroy, while the screen still exists. Core's reference
              // is not cleared by hand: it reads empty once the object is destroyed, so a further
              // press stops at this check.
              if (!c.gunMenu) return;
              c.gunMenu->Close();
              Destroy(&c.gunMenu->object());
          }}},
        {"gunMenuBtn",
         {kSelection, nullptr,
          [](Core& c, ButtonCore* b) {
              // The GunMenuBtn on the parent says which gun was pressed. The menu is checked too,
              // since gunMenu is empty whenever no guns menu is built.
              if (const GunMenuBtn* gun = OnParent<GunMenuBtn>(b); gun && c.gunMenu)
                  c.gunMenu->SelectGun(gun->myID, gun->rawID, false);
          }}},
        {"closeVehicles",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // Same order as closeGuns: check, Close on the living screen, then Destroy of the
              // whole built menu.
              if (!c.vehicleMenu) return;
              c.vehicleMenu->Close();
              Destroy(&c.vehicleMenu->object());
          }}},
        {"purchaseVehicle", {kSelection, nullptr, On<&Core::vehicleMenu, &VehicleMenu::PurchaseVehicle>}},
        {"rewardVehicle", {kSelection, nullptr, On<&Core::vehicleMenu, &VehicleMenu::RewardVehicle>}},

        // Gun shop, storage, gifts and offers
        {"chooseGun0",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              if (c.gunShop) c.gunShop->ChooseGun(0);
          }}},
        {"chooseGun1",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              if (c.gunShop) c.gunShop->ChooseGun(1);
          }}},
        {"gunsNoThanks", {kSelection, nullptr, On<&Core::gunShop, &GunShopUI::NoThanks>}},
        {"storageChest", {kSelection, nullptr, SelectChest}},
        {"storageChestReward", {kSelection, nullptr, SelectChest}},
        {"storageNoThanks", {kSelection, nullptr, On<&Core::storageShop, &StorageUI::NoThanksSelected>}},
        {"giftOk", {kSelection, nullptr, On<&Core::genericGift, &GenericGift::Collect>}},
        {"OfferOk",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) { ShowReward(c, c.offer && c.offer->isPre ? "offer" : "offerPost"); }}},
        {"OfferNo", {kSelection, nullptr, On<&Core::offer, &OfferPopup::NoThanks>}},
        {"eliteOk", {kSelection, nullptr, On<&Core::elite, &ElitePopup::Close>}},

        // Safe house
        {"pickJob0",
         {kSelection, [](Core& c, ButtonCore*) { return c.safeHouse && c.safeHouse->allowSelect; },
          [](Core& c, ButtonCore*) { ShowReward(c, "pickJob"); }}},
        {"pickJob1",
         {kSelection, [](Core& c, ButtonCore*) { return c.safeHouse && c.safeHouse->allowSelect; },
          On<&Core::safeHouse, &SafeHouseUI::GiveBasic>}},
        {"closeSafeHouse", {kSelection, nullptr, On<&Core::safeHouseLive, &SafeHouseLiveUI::Close>}},
        {"closeSafeHouseInfo",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              if (c.safeHouseInfo) c.safeHouseInfo->SetActive(false);
          }}},
        {"upgradeIdle",
         {kSelection,
          [](Core&, ButtonCore* b) {
              // Being the condition, this runs before any feedback, so an unavailable upgrade
              // gives no haptic and no sound. A button without an "unavailable" overlay counts as
              // available.
              const UpgradeIdleBtn* upgrade = OnButton<UpgradeIdleBtn>(b);
              return upgrade && !(upgrade->unavailable && upgrade->unavailable->activeSelf());
          },
          [](Core& c, ButtonCore* b) {
              // The component is used without a null check because the row's condition has just
              // found it on this same button. Removing or loosening that condition would make this
              // line unsafe.
              if (c.safeHouseLive) c.safeHouseLive->PurchaseUpgrade(OnButton<UpgradeIdleBtn>(b)->_id);
          }}},
        {"cashBox",
         {kSelection, [](Core&, ButtonCore*) { return pd::saveData().cashBoxCash != 0; },
          On<&Core::safeHouseLive, &SafeHouseLiveUI::CollectCash>}},
        {"fullSafeYes", {kSelection, nullptr, [](Core& c, ButtonCore*) { ShowReward(c, "maxPeople"); }}},
        {"fullSafeCash", {kSelection, nullptr, On<&Core::fullSafe, &FullSafePopup::CashUsed>}},
        {"fullSafeNo", {kSelection, nullptr, On<&Core::fullSafe, &FullSafePopup::NoReward>}},

        // Adverts, store, rating, notifications, survey and settings
        {"okNoAds", {kSelection, nullptr, On<&Core::noRewards, &NoRewardAvailablePopup::Close>}},
        // The full-screen advert's close button and its picture (a click on the advert).
        // Each takes only a press that began on the advert once it was up.
        {"adClose", {kNoHaptic, AdvertTakesClick, [](Core&, ButtonCore*) { AdNetwork::Close(); }}},
        {"adClick", {kNoHaptic, AdvertTakesClick, [](Core&, ButtonCore*) { AdNetwork::Click(); }}},
        {"removeAds", {kSelection, nullptr, [](Core&, ButtonCore*) { StoreCore::BuyItem("qzo_remove_ads"); }}},
        {"discountYes",
         {kSelection, nullptr,
          [](Core&, ButtonCore*) {
              // Logged before the purchase starts, so the event records the answer and not the
              // outcome of the purchase.
              GA::LogCustom("DiscountAdsYes", -1);
              StoreCore::BuyItem("qzo_remove_ads_discount");
          }}},
        {"discountNo",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // The event below is logged even when there is no popup to close.
              if (c.discountPopup) c.discountPopup->Close();
              GA::LogCustom("DiscountAdsNo", -1);
          }}},
        {"restore", {kSelection, nullptr, [](Core&, ButtonCore*) { StoreCore::RestorePurchases(); }}},
        {"storeBuy", {kSelection, nullptr, On<&Core::storeDialog, &StoreDialog::Buy>}},
        {"storeCancel", {kSelection, nullptr, On<&Core::storeDialog, &StoreDialog::Cancel>}},
        {"rateYes",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // The order is: log the answer, hide the popup, start the review, move the home
              // screen on. No result of InitReview is looked at, so ProgressAfterRate is called
              // here however the review turns out.
              GA::LogCustom("RateYes", -1);
              if (c.ratePopup) c.ratePopup->object().SetActive(false);
              if (c.goog) c.goog->InitReview();
              if (c.home) c.home->ProgressAfterRate();
          }}},
        {"rateNo",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // The same steps as rateYes without the review. Both answers must reach
              // ProgressAfterRate, since the home screen is told to go on from these two rows.
              GA::LogCustom("RateNo", -1);
              if (c.ratePopup) c.ratePopup->object().SetActive(false);
              if (c.home) c.home->ProgressAfterRate();
          }}},
        {"notifyYes",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              // The answer is logged even when there is no notifier. With one, notifications are
              // started first and the question is closed after that.
              GA::LogCustom("notifyYes", -1);
              if (!c.notifier) return;
              c.notifier->StartNotifications();
              c.notifier->Close();
          }}},
        {"notifyNo",
         {kSelection, nullptr,
          [](Core& c, ButtonCore*) {
              GA::LogCustom("notifyNo", -1);
              if (c.notifier) c.notifier->Close();
          }}},
        {"survey0", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 0); }}},
        {"survey1", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 1); }}},
        {"survey2", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 2); }}},
        {"survey3", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 3); }}},
        {"survey4", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 4); }}},
        {"settings", {kSelection, nullptr, On<&Core::settingsPopup, &SettingsPopup::Open>}},
        {"closeSettings", {kSelection, nullptr, On<&Core::settingsPopup, &SettingsPopup::Close>}},
        {"sfx", {kSelection, nullptr, On<&Core::settingsPopup, &SettingsPopup::ToggleAudio>}},
        {"haptics", {kSelection, nullptr, On<&Core::settingsPopup, &SettingsPopup::ToggleHaptics>}},
        {"gdpr", {kSelection, nullptr, [](Core&, ButtonCore*) { PublisherSdk::ShowConsent(); }}},

        // Language screen (one button per language follows, from the language table)
        {"language", {kSelection, nullptr, On<&Core::languageSelect, &LanguageSelect::Open>}},
        {"closeLanguage", {kSelection, nullptr, On<&Core::languageSelect, &LanguageSelect::Close>}},

        // Developer tools
        {"invisDebug", {kNoHaptic, nullptr, On<&Core::debugMenu, &DebugMenu::Open>}},
        {"closeDebug", {kNoHaptic, nullptr, On<&Core::debugMenu, &DebugMenu::Close>}},
        {"debugBtn",
         {kSelection, nullptr,
          [](Core& c, ButtonCore* b) {
              // The DebugBtn is on the pressed object itself, unlike the chest and gun rows, which
              // look on the parent.
              if (const DebugBtn* entry = OnButton<DebugBtn>(b); entry && c.debugMenu)
                  c.debugMenu->RunEntry(entry->myID);
          }}},
        {"debugCycleLanguage", {kNoHaptic, nullptr, On<&Core::languageSelect, &LanguageSelect::DebugCycleLanguage>}},
    };
    // One row per entry of kLanguages, so a language added there gets its button without a change
    // here. emplace does not overwrite: a buttonType equal to one of the fixed type strings above
    // would leave the fixed row in place.
    for (const Language& language : kLanguages) {
        // The action outlives this pass of the loop, so it captures its own copy of the code by
        // value; a reference to this local would dangle as soon as the pass ends.
        const std::string code = language.code;
        // The table's key is a string_view, not a copy, so the characters of buttonType must stay
        // valid for as long as the table, which is until the process ends.
        table.emplace(language.buttonType, Press{kSelection, nullptr, [code](Core& c, ButtonCore*) {
                                                     // The language is changed in gv first. The screen's
                                                     // SetLanguage takes no argument, so it is called
                                                     // only once the new choice is in place.
                                                     gv::SetLanguage(code);
                                                     if (c.languageSelect) c.languageSelect->SetLanguage();
                                                 }});
    }
    return table;
}

// Built once, on the first click or on the first IsKnownButtonType call that gets past the other
// two tables; later calls return the same table.
const Table& ClickTable() {
    static const Table table = MakeClickTable();
    return table;
}

// clicked: a click (not a press or release), which sounds the button's click,
// unless it is on the advert network's own buttons.
void Dispatch(const Table& table, const std::string& type, Core& core, ButtonCore* button, bool clicked = false) {
    const auto row = table.find(type);
    // The type was already logged by the caller, so an unknown one leaves that log line as its
    // only trace.
    if (row == table.end()) return;
    const Press& press = row->second;
    if (press.condition && !press.condition(core, button)) return;
    // Feedback comes after the condition and before the action. For example, a cashBox click with
    // cashBoxCash at 0 has already returned above; at 50 it gives the haptic, then the click
    // sound, then CollectCash.
    if (press.selectionHaptic) Util::Vibrate(HapticType::Selection);
    // Sound and haptic are decided separately: homeChoice0 has no haptic but still sounds, while
    // the two advert buttons have neither.
    if (clicked && type != "adClose" && type != "adClick") gv::PlaySFX(Sfx::Button, 1);
    // Must stay the last step. An action such as closeGuns destroys a menu that may contain the
    // pressed button, so neither button nor a type string that belongs to it may be used after
    // this call.
    press.action(core, button);
}

}  // namespace

// True when at least one of the three tables has the type. It does not say which event the type
// answers to, and no condition is tried: "drive" is known through the down table although a click
// on it does nothing.
bool IsKnownButtonType(std::string_view type) {
    return DownTable().contains(type) || UpTable().contains(type) || ClickTable().contains(type);
}

// Logged before the lookup, so a type string with no row can still be seen in the log. The clicked
// argument stays false, so a press makes no click sound.
void Core::ButtonDown(const std::string& type, ButtonCore* button) {
    Log::Info("Button Down: " + type);
    Dispatch(DownTable(), type, *this, button);
}

void Core::ButtonUp(const std::string& type, ButtonCore* button) {
    Log::Info("Button Up: " + type);
    Dispatch(UpTable(), type, *this, button);
}

// The last argument is what makes a click, and only a click, play the button sound. One full press
// can reach all three handlers, each with its own table: "collect" has a click row alone, so it
// acts once, at the click.
void Core::ButtonClick(const std::string& type, ButtonCore* button) {
    Log::Info("Button Clicked: " + type);
    Dispatch(ClickTable(), type, *this, button, true);
}

}  // namespace ravel::game
