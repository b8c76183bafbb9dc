#pragma once
#include <string>

namespace ravel {

// The in-app purchase service's side of the conversation with the game: the
// service calls these on the game thread. The controller and extensions are
// the service's own handles, passed on untouched.
class StoreController;
class StoreExtensions;

struct StoreProduct {
    std::string id;  // e.g. "qzo_remove_ads"
};

struct PurchaseEventArgs {
    StoreProduct purchasedProduct;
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

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController* controller, StoreExtensions* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

}  // namespace ravel
