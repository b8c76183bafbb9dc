/*
 * Gates the store side on two pointers: until OnInitialized has set both, purchases and restores
 * end in a log line and the price getters give their fallbacks. Setup hands the store its listings
 * and confirm prompt, then starts it. A purchase runs from BuyItem through the prompt to
 * ProcessPurchase or OnPurchaseFailed, and a restore ends in its own callback. The processing
 * cover goes up before either request, and each of those callbacks takes it down.
 */
#include "game/services/StoreCore.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/StoreController.h"
#include "engine/sdk/StoreExtensions.h"
#include "engine/sdk/StoreSdk.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/services/GA.h"
#include "game/services/PublisherSdk.h"
#include "game/services/StoreDialog.h"

namespace ravel::game {

namespace {

// What the store's back end lists for the game: its console's product pages.
const std::vector<StoreListing>& Listings() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<StoreListing> listings = {
        {StoreCore::RemoveAdsIAP, "$2.99", "USD", 2.99},
        {StoreCore::RemoveAdsIAP_Discount, "$1.49", "USD", 1.49},
    };
    return listings;
}

// Does nothing while there is no core, so a store callback may come at such a time.
void ShowProcessing(bool shown) {
    if (!gv::core) return;
    if (shown) {
        gv::core->processing->SetActive(true);
    } else {
        gv::core->CloseProcessing();
    }
}

// Null both before initialisation and for an id the controller does not know, so the price getters
// cover the two cases with one check.
const StoreProduct* Product(const std::string& id) {
    return StoreCore::IsInitialized() ? StoreCore::m_StoreController->WithID(id) : nullptr;
}

}  // namespace

void StoreCore::Setup(Core& core) {
    if (!m_StoreController) InitializePurchasing(core);
}

void StoreCore::InitializePurchasing(Core& core) {
    if (IsInitialized()) return;
    StoreSdk::SetListings(Listings());
    // The prompt reads gv::core when a purchase asks for it, not at set-up, so it opens the dialog
    // of the core then current.
    StoreSdk::SetConfirmPrompt([](const StoreProduct& product) {
        if (gv::core) gv::core->storeDialog->Open(product);
        else StoreSdk::CancelPurchase();  // nothing to confirm it with
    });
    StoreSdk::Initialize(core, {RemoveAdsIAP, RemoveAdsIAP_Discount});
    Log::Info("SHOULD BE INIT STORE CORE");
}

bool StoreCore::IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }

void StoreCore::BuyItem(const std::string& productId) { BuyProductID(productId); }

void StoreCore::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const StoreProduct* product = m_StoreController->WithID(productId);
    if (!product || !product->availableToPurchase) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Info("Purchasing product asychronously: '" + product->id + "'");
    // The cover goes up first: if the store answered inside InitiatePurchase, raising it
    // afterwards would leave it up over a finished purchase.
    ShowProcessing(true);
    m_StoreController->InitiatePurchase(product->id);
}

void StoreCore::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
        ShowProcessing(false);
        return;
    }
    // Our store restores on every platform.
    Log::Info("RestorePurchases started ...");
    ShowProcessing(true);
    m_StoreExtensionProvider->RestoreTransactions([](bool result) {
        ShowProcessing(false);
        Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                  ". If no further messages, no purchases available to restore.");
    });
}

void StoreCore::OnInitialized(StoreController* controller, StoreExtensions* extensions) {
    Log::Info("OnInitialized: PASS");
    initState = true;
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
    // No subscription is configured: an owned product only says so.
    if (!controller) return;
    for (const StoreProduct& p : controller->all())
        if (p.availableToPurchase && p.hasReceipt) Log::Info("the product is not a subscription product");
}

// Leaves the pointers alone, so a store that never started keeps refusing purchases and restores.
void StoreCore::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:" + std::string(NameOf(reason)));
}

void StoreCore::ProcessPurchase(const PurchaseEventArgs& args) {
    ShowProcessing(false);
    const std::string& id = args.purchasedProduct.id;
    if (id.empty()) return;
    // Only the two configured ids get an event name; the discount id, for instance, gives
    // RemoveAdsDiscountPurchased.
    const char* event = id == RemoveAdsIAP            ? "RemoveAdsPurchased"
                        : id == RemoveAdsIAP_Discount ? "RemoveAdsDiscountPurchased"
                                                      : nullptr;
    if (!event) return;  // a subscription or anything else: nothing to apply
    // The flag is read before RemovedAds is called. A product that comes back when the adverts are
    // already removed, as after a restore, is not logged or reported again, but RemovedAds still
    // runs.
    if (!pd::saveData().removedAds) {
        GA::LogCustom(event, -1);
        PublisherSdk::ReportPurchase(id, GetCurrencyCode(id), GetRawPriceOfItem(id));
    }
    if (gv::core) gv::core->RemovedAds();
}

void StoreCore::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    ShowProcessing(false);
    Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.id +
              "', PurchaseFailureReason: " + std::string(NameOf(reason)));
}

std::string StoreCore::GetPriceOfItem(const std::string& productID) {
    const StoreProduct* p = Product(productID);
    return p ? p->localizedPriceString : " ";
}

std::string StoreCore::GetCurrencyCode(const std::string& productID) {
    const StoreProduct* p = Product(productID);
    return p ? p->isoCurrencyCode : " ";
}

double StoreCore::GetRawPriceOfItem(const std::string& productID) {
    const StoreProduct* p = Product(productID);
    return p ? p->localizedPrice : 0;
}

// With both pointers null again, the next Setup goes through InitializePurchasing once more.
void StoreCore::Reset() {
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    initState = false;
}

}  // namespace ravel::game
