#pragma once
#include <string>
#include <string_view>

namespace ravel {

// The in-app purchase service's side of the conversation with the game: the
// service calls these on the game thread. The controller and extensions are
// the service's own handles, passed on untouched.
class StoreController;
class StoreExtensions;

// A product as the store knows it. Only non-consumables are sold: bought once,
// owned for good.
struct StoreProduct {
    std::string id;                      // e.g. "qzo_remove_ads"
    bool availableToPurchase = false;    // configured by the game and listed by the store
    std::string localizedPriceString{};  // the store's price text, e.g. "$2.99"; empty until listed
    std::string isoCurrencyCode{};       // e.g. "USD"
    double localizedPrice = 0;           // 2.99
    bool hasReceipt = false;             // owned: bought before, on this device or restored
};

struct PurchaseEventArgs {
    StoreProduct purchasedProduct;
    bool restored = false;  // delivered by a restore, not bought now
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
// Complete: the purchase is consumed at once; Pending: the game confirms it later.
enum class PurchaseProcessingResult { Complete, Pending };

// The reasons' names, as logs and event lines spell them.
constexpr std::string_view NameOf(InitializationFailureReason r) {
    switch (r) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}
constexpr std::string_view NameOf(PurchaseFailureReason r) {
    switch (r) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController* controller, StoreExtensions* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

}  // namespace ravel
