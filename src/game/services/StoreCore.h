#pragma once
#include <string>

#include "engine/sdk/StoreListener.h"

namespace ravel::game {

class Core;

// The game's side of the in-app store: it configures the two remove-adverts
// products at start-up, starts purchases and restores (the processing cover
// shows meanwhile), turns a completed purchase into the removal of adverts
// (Core::RemovedAds) with its analytics and purchase report, and gives the
// screens the store's prices. Core is the store's listener and forwards its
// callbacks here. Failures only log: nothing is shown to the player.
struct StoreCore {
    static constexpr const char* RemoveAdsIAP = "qzo_remove_ads";
    static constexpr const char* RemoveAdsIAP_Discount = "qzo_remove_ads_discount";
    // Subscription ids: never configured, never sold.
    static constexpr const char* weeklySubscription = "tessel_vip_weekly";
    static constexpr const char* monthlySubscription = "tessel_vip_monthly";
    static constexpr const char* yearlySubscription = "tessel_vip_yearly";

    static inline StoreController* m_StoreController = nullptr;         // null until initialised
    static inline StoreExtensions* m_StoreExtensionProvider = nullptr;  // null until initialised
    static inline bool initState = false;                               // the store reported initialisation

    // Start-up: starts the store once, with core as its listener.
    static void Setup(Core& core);
    static void InitializePurchasing(Core& core);
    static bool IsInitialized();

    // The "removeAds" and "discountYes" buttons.
    static void BuyItem(const std::string& productId);
    static void BuyProductID(const std::string& productId);
    // The "restore" button: the owned products come back through ProcessPurchase.
    static void RestorePurchases();

    // ---- the store's callbacks, from Core
    static void OnInitialized(StoreController* controller, StoreExtensions* extensions);
    static void OnInitializeFailed(InitializationFailureReason reason);
    static void ProcessPurchase(const PurchaseEventArgs& args);
    static void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);

    // ---- prices: before initialisation, or for an unknown id, " " (text) and 0
    static std::string GetPriceOfItem(const std::string& productID);
    static std::string GetCurrencyCode(const std::string& productID);
    static double GetRawPriceOfItem(const std::string& productID);

    static void Reset();  // a fresh launch: not initialised
};

}  // namespace ravel::game
