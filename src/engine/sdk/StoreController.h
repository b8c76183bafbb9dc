#pragma once
#include <string>
#include <vector>

#include "engine/sdk/StoreListener.h"

namespace ravel {

// The store's handle on its products, given to the listener once the store is
// initialised (StoreSdk makes the one there is).
class StoreController {
public:
    // Every product the game configured, in the order it configured them.
    const std::vector<StoreProduct>& all() const;
    // The configured product with this id; null for any other.
    const StoreProduct* WithID(const std::string& id) const;
    // Starts buying a product: on a later frame the store asks the player to
    // confirm (StoreSdk's confirm prompt); the purchase ends in ProcessPurchase
    // or OnPurchaseFailed on the listener.
    void InitiatePurchase(const std::string& id);
};

}  // namespace ravel
