#pragma once
#include <string>

#include "engine/sdk/StoreListener.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

class Core;

// The in-app store's game side. Stand-in: only what start-up and the
// controller's purchase callbacks call.
struct StoreCore {
    // Filled in by the work on the store; logs the call meanwhile.
    static void Setup(Core&) { standin::Say("StoreCore", "Setup"); }
    // Filled in by the work on the store; logs the call meanwhile.
    static void OnInitialized(StoreController*, StoreExtensions*) { standin::Say("StoreCore", "OnInitialized"); }
    // Filled in by the work on the store; logs the call meanwhile.
    static void OnInitializeFailed(InitializationFailureReason reason) {
        standin::Say("StoreCore", "OnInitializeFailed", static_cast<int>(reason));
    }
    // Filled in by the work on the store; logs the call meanwhile.
    static void ProcessPurchase(const PurchaseEventArgs& args) {
        standin::Say("StoreCore", "ProcessPurchase", args.purchasedProduct.id);
    }
    // Filled in by the work on the store; logs the call meanwhile.
    static void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
        standin::Say("StoreCore", "OnPurchaseFailed", product.id, static_cast<int>(reason));
    }
    // Filled in by the work on the store; logs the call meanwhile.
    static void BuyItem(const std::string& productId) { standin::Say("StoreCore", "BuyItem", productId); }
    // Filled in by the work on the store; logs the call meanwhile.
    static void RestorePurchases() { standin::Say("StoreCore", "RestorePurchases"); }
};

}  // namespace ravel::game
