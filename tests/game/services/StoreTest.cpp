/*
 * Exercises the remove-adverts purchase on a launched game, from the button press to what ends up
 * saved, reported and logged. The store starts a frame after the launch, so a test either acts
 * before that frame to see the unready store or goes through LaunchReady first. Presses go in
 * through core->ButtonClick, while the store's dialog is answered by tapping its own buttons.
 * Receipts are kept in a file apart from the save, which lets a lost purchase be restored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sdk/StoreSdk.h"
#include "game/core/ShellFixture.h"
#include "game/services/RemoveAdsDiscount.h"
#include "game/services/StoreCore.h"
#include "game/services/StoreDialog.h"

namespace ravel::game::test {
namespace {

class StoreTest : public ShellTest {
protected:
    // Launches and lets the store's start reach the game, a frame later.
    void LaunchReady() {
        Launch();
        Frames(1);
        ASSERT_TRUE(StoreCore::IsInitialized());
    }
    // Presses a buy button, then answers the store's dialog through the pointer.
    void Buy(const char* buyButton, const char* answer) {
        // The processing screen is up as soon as the press returns, but the dialog needs a frame
        // to appear, so the tap must wait for it. Both must be gone two frames after the answer,
        // whichever answer it was.
        core->ButtonClick(buyButton, nullptr);
        EXPECT_TRUE(core->processing->activeSelf());
        Frames(1);
        ASSERT_TRUE(core->storeDialog->object().activeSelf());
        ASSERT_TRUE(TapButton(answer));
        Frames(2);
        EXPECT_FALSE(core->storeDialog->object().activeSelf());
        EXPECT_FALSE(core->processing->activeSelf());
    }
    static int Reports() { return EventLog::Count("publisher", "purchase"); }
    static int AnalyticsEvents(const char* name) { return EventLog::Count("design", name); }
};

// Launches without the extra frame. The price placeholder is a single space, not an empty string,
// and the raw price is 0.
TEST_F(StoreTest, BeforeTheStoreIsReadyPricesAreBlankAndBuyingOnlyLogs) {
    Launch();
    ASSERT_FALSE(StoreCore::IsInitialized());
    EXPECT_EQ(StoreCore::GetPriceOfItem(StoreCore::RemoveAdsIAP), " ");
    EXPECT_EQ(StoreCore::GetCurrencyCode(StoreCore::RemoveAdsIAP), " ");
    EXPECT_EQ(StoreCore::GetRawPriceOfItem(StoreCore::RemoveAdsIAP), 0);
    RemoveAdsDiscount& offer = *core->discountPopup;
    offer.Open();
    EXPECT_EQ(offer.priceTxt->text, " ");
    EXPECT_EQ(offer.priceDiscountTxt->text, " ");
    core->ButtonClick("removeAds", nullptr);
    // Raised by hand, so the check below shows that a restore which cannot start still leaves it
    // down.
    core->processing->SetActive(true);
    core->ButtonClick("restore", nullptr);
    EXPECT_EQ(Log::Count("BuyProductID FAIL. Not initialized."), 1);
    EXPECT_EQ(Log::Count("RestorePurchases FAIL. Not initialized."), 1);
    EXPECT_FALSE(core->processing->activeSelf());

    Frames(1);
    ASSERT_TRUE(StoreCore::IsInitialized());
    offer.Open();
    EXPECT_EQ(offer.priceTxt->text, "$2.99");
    EXPECT_EQ(offer.priceDiscountTxt->text, "$1.49");
    EXPECT_EQ(StoreCore::GetCurrencyCode(StoreCore::RemoveAdsIAP_Discount), "USD");
    EXPECT_DOUBLE_EQ(StoreCore::GetRawPriceOfItem(StoreCore::RemoveAdsIAP_Discount), 1.49);
    // A blank price can outlast the start: this item has none even once the store is ready.
    EXPECT_EQ(StoreCore::GetPriceOfItem(StoreCore::weeklySubscription), " ");
    // The decline button comes late.
    EXPECT_FALSE(offer.discountNoBtn->activeSelf());
    // Brackets the delay: hidden 1.9 s after the second Open, shown by 2.1 s.
    Seconds(1.9f);
    EXPECT_FALSE(offer.discountNoBtn->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(offer.discountNoBtn->activeSelf());
}

TEST_F(StoreTest, APurchaseRemovesTheAdvertsOnlyWhenThePlayerBuysAndTheStoreAgrees) {
    const struct {
        const char* name;
        const char* buyButton;
        const char* answer;
        bool storeFails;
        const char* event;  // the analytics event of a purchase; null: none
    } cases[] = {
        {"bought", "removeAds", "storeBuy", false, "RemoveAdsPurchased"},
        {"bought at the discount", "discountYes", "storeBuy", false, "RemoveAdsDiscountPurchased"},
        {"cancelled", "removeAds", "storeCancel", false, nullptr},
        {"declined by the store", "removeAds", "storeBuy", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Receipts and the removedAds flag live on disk, so without this the "cancelled" case
        // would start with the adverts already bought.
        std::filesystem::remove_all(DataFolder::Path());
        LaunchReady();
        StoreSdk::SetFailPurchases(c.storeFails);
        Log::Clear();
        Buy(c.buyButton, c.answer);
        const bool bought = c.event != nullptr;
        EXPECT_EQ(pd::saveData().removedAds, bought);
        EXPECT_EQ(ReadSave().removedAds, bought);
        EXPECT_EQ(Reports(), bought ? 1 : 0);
        if (bought) EXPECT_EQ(AnalyticsEvents(c.event), 1);
        // A cancel and a refusal by the store end in the same failure line.
        EXPECT_EQ(Log::Count("OnPurchaseFailed: FAIL."), bought ? 0 : 1);
        EXPECT_EQ(std::filesystem::exists(StoreSdk::ReceiptsPath()), bought);
    }
}

// The second purchase is processed in full, yet adds neither a publisher report nor a design
// event.
TEST_F(StoreTest, BuyingTwiceRemovesTheAdvertsAgainButReportsOnce) {
    LaunchReady();
    Buy("removeAds", "storeBuy");
    Buy("removeAds", "storeBuy");
    EXPECT_TRUE(pd::saveData().removedAds);
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(AnalyticsEvents("RemoveAdsPurchased"), 1);
    EXPECT_EQ(EventLog::Count("ads", "hideBanner"), 2);  // the adverts removed each time
    EXPECT_EQ(EventLog::Count("store", "processPurchase"), 2);
}

TEST_F(StoreTest, ReceiptsOutliveALostSaveAndComeBackThroughRestore) {
    LaunchReady();
    Buy("removeAds", "storeBuy");
    std::filesystem::remove(DataManager::SaveFilePath());
    // The backup goes too, leaving the receipts as the only record of the purchase.
    std::filesystem::remove(DataManager::SaveFilePath() + ".bak");
    LaunchReady();
    // Launching does not apply the receipts by itself; the restore press does, a frame later and
    // without a dialog.
    ASSERT_FALSE(pd::saveData().removedAds);
    EXPECT_TRUE(core->storeDialog && !core->storeDialog->object().activeSelf());
    core->ButtonClick("restore", nullptr);
    EXPECT_TRUE(core->processing->activeSelf());
    Frames(1);
    EXPECT_FALSE(core->processing->activeSelf());
    EXPECT_TRUE(ReadSave().removedAds);
    EXPECT_EQ(Log::Count("RestorePurchases continuing: True"), 1);
}

}  // namespace
}  // namespace ravel::game::test
