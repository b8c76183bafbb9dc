#pragma once
#include <functional>

namespace ravel {

// The store's extra services, given to the listener once the store is
// initialised (StoreSdk makes the one there is).
class StoreExtensions {
public:
    // On a later frame: ProcessPurchase (restored) for every product this
    // device's receipts own, then done(true).
    void RestoreTransactions(std::function<void(bool)> done);
};

}  // namespace ravel
