/*
 * Fills the button table with the rows for the service screens, tying each button's name to what a
 * press does. A row holds the haptic, an optional test that can refuse the click, the action and,
 * for the advert's own buttons, a flag for silence. Actions find their screens through Core when
 * pressed, not when the table is built. Many log a design event with the value -1, which
 * GA::LogCustom sends without a value.
 */
#include "game/services/ServiceButtons.h"

#include <string>

#include "engine/sdk/AdNetwork.h"
#include "game/controller/ButtonRows.h"
#include "game/core/pd.h"
#include "game/outcomes/Home.h"
#include "game/services/AdOverlay.h"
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

using namespace rows;

namespace {

// The answer travels in the event's name, so choice 3 is sent as "SurveyChoice3". The survey
// closes before the offer may open, so the two do not overlap.
void AnswerSurvey(Core& c, int choice) {
    GA::LogCustom("SurveyChoice" + std::to_string(choice), -1);
    if (c.survey) c.survey->Close();
    // Only the first answer leads to the offer, and not for a player who already removed adverts.
    if (choice == 0 && !pd::saveData().removedAds && c.discountPopup) c.discountPopup->Open();
}

// Has the shape a row's test needs; both arguments go unused because the overlay itself knows
// where the press began.
bool AdvertTakesClick(Core&, ButtonCore*) { return AdOverlay::TakesClick(); }

}  // namespace

void AddServiceButtons(ButtonTable& t) {
    // On names a field of Core and the method to call on it, which saves writing a lambda for a
    // plain call.
    t.AddClick("okNoAds", {kSelection, nullptr, On<&Core::noRewards, &NoRewardAvailablePopup::Close>});
    // The full-screen advert's close button and its picture (a click on the advert).
    // Each takes only a press that began on the advert once it was up, and
    // sounds no button click.
    t.AddClick("adClose", {kNoHaptic, AdvertTakesClick, [](Core&, ButtonCore*) { AdNetwork::Close(); }, kSilent});
    t.AddClick("adClick", {kNoHaptic, AdvertTakesClick, [](Core&, ButtonCore*) { AdNetwork::Click(); }, kSilent});

    t.AddClick("removeAds", {kSelection, nullptr, [](Core&, ButtonCore*) { StoreCore::BuyItem("qzo_remove_ads"); }});
    t.AddClick("discountYes", {kSelection, nullptr, [](Core&, ButtonCore*) {
                                   // Logged before the store is asked, so the event counts presses
                                   // and not completed purchases.
                                   GA::LogCustom("DiscountAdsYes", -1);
                                   StoreCore::BuyItem("qzo_remove_ads_discount");
                               }});
    t.AddClick("discountNo", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                  if (c.discountPopup) c.discountPopup->Close();
                                  GA::LogCustom("DiscountAdsNo", -1);
                              }});
    t.AddClick("restore", {kSelection, nullptr, [](Core&, ButtonCore*) { StoreCore::RestorePurchases(); }});
    t.AddClick("storeBuy", {kSelection, nullptr, On<&Core::storeDialog, &StoreDialog::Buy>});
    t.AddClick("storeCancel", {kSelection, nullptr, On<&Core::storeDialog, &StoreDialog::Cancel>});

    // InitReview returns before the service answers, so the hub moves on at once and does not
    // depend on the review flow's success.
    t.AddClick("rateYes", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                               GA::LogCustom("RateYes", -1);
                               if (c.ratePopup) c.ratePopup->object().SetActive(false);
                               if (c.goog) c.goog->InitReview();
                               if (c.home) c.home->ProgressAfterRate();
                           }});
    // Ends in the same ProgressAfterRate as "rateYes": the hub has to continue whichever button is
    // pressed, and only the review request differs.
    t.AddClick("rateNo", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                              GA::LogCustom("RateNo", -1);
                              if (c.ratePopup) c.ratePopup->object().SetActive(false);
                              if (c.home) c.home->ProgressAfterRate();
                          }});
    t.AddClick("notifyYes", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                 // The answer is logged even when there is no notifier to act on
                                 // it.
                                 GA::LogCustom("notifyYes", -1);
                                 if (!c.notifier) return;
                                 // A reminder may already be pending from launch.
                                 // StartNotifications cancels it first, so the 18 hours now count
                                 // from this press.
                                 c.notifier->StartNotifications();
                                 c.notifier->Close();
                             }});
    t.AddClick("notifyNo", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                GA::LogCustom("notifyNo", -1);
                                if (c.notifier) c.notifier->Close();
                            }});
    // A row's action receives only Core and the button, so each of the five rows fixes its own
    // choice number.
    t.AddClick("survey0", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 0); }});
    t.AddClick("survey1", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 1); }});
    t.AddClick("survey2", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 2); }});
    t.AddClick("survey3", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 3); }});
    t.AddClick("survey4", {kSelection, nullptr, [](Core& c, ButtonCore*) { AnswerSurvey(c, 4); }});

    t.AddClick("settings", {kSelection, nullptr, On<&Core::settingsPopup, &SettingsPopup::Open>});
    t.AddClick("closeSettings", {kSelection, nullptr, On<&Core::settingsPopup, &SettingsPopup::Close>});
    // Despite the button's name this switches the music too: ToggleAudio flips the record's
    // audioEnabled and pauses or resumes the track.
    t.AddClick("sfx", {kSelection, nullptr, On<&Core::settingsPopup, &SettingsPopup::ToggleAudio>});
    t.AddClick("haptics", {kSelection, nullptr, On<&Core::settingsPopup, &SettingsPopup::ToggleHaptics>});
    t.AddClick("gdpr", {kSelection, nullptr, [](Core&, ButtonCore*) { PublisherSdk::ShowConsent(); }});
}

}  // namespace ravel::game
