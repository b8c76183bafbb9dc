#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/StoreListener.h"

namespace ravel {

// What the store's back end lists for a product: its page in the store's
// console. Prices are the store's, not the game's.
struct StoreListing {
    std::string id;
    std::string priceText;  // localized, e.g. "$2.99"
    std::string currency;   // ISO code, e.g. "USD"
    double price = 0;       // 2.99
};

// Our simulated in-app store. It sells non-consumable products, asks the
// player to confirm each purchase through a prompt the game draws, and keeps
// what this device owns in the data folder's receipts.json, as a store keeps
// receipts. Every call and every callback is an event line of kind "store".
//
// Callbacks (the listener's, the prompt, a restore's answer) never run inside
// the call that caused them: they are queued and delivered by
// DeliverCallbacks on the game thread in a later frame, in the order queued.
//
// A damaged receipts file (or one too large, or unreadable) is said in one log
// line, owns nothing, and is moved aside to a name of its own beside it
// (receipts.json.damaged-<UTC time>, see DamagedFile), so the next purchase
// starts a new file instead of writing over it, and a second damaged file never
// replaces the first one's copy. When it cannot be moved aside, no receipt is
// written for the rest of the run.
class StoreSdk {
public:
    // The back end's listings; a fresh launch has none.
    static void SetListings(std::vector<StoreListing> listings);
    // A setting: every confirmed purchase fails (PaymentDeclined).
    static void SetFailPurchases(bool fail);
    static bool failPurchases();
    // Shows the confirm dialog for a product; the game sets it. The player's
    // answer comes back through ConfirmPurchase or CancelPurchase.
    static void SetConfirmPrompt(std::function<void(const StoreProduct&)> prompt);

    // Configures the game's products (all non-consumable) and starts the store:
    // a later frame reads the receipts and calls OnInitialized, or
    // OnInitializeFailed(NoProductsAvailable) when no product is listed. Once
    // a run; later calls are ignored.
    static void Initialize(StoreListener& listener, std::vector<std::string> productIds);
    static bool initialized();

    // The player's answer to the confirm prompt of the purchase that waits for
    // one (nothing else waiting: ignored). Confirmed: the receipt is written
    // and ProcessPurchase follows (unless purchases fail); buying an owned
    // product again delivers it again without a second receipt. Cancelled:
    // OnPurchaseFailed(UserCancelled).
    static void ConfirmPurchase();
    static void CancelPurchase();

    // Delivers the callbacks queued before this frame. Engine::Frame calls it.
    static void DeliverCallbacks();

    // The data folder's receipts.json; empty when there is no data folder
    // (then nothing is owned at launch and no receipt is kept).
    static std::string ReceiptsPath();

    static void Reset();  // a fresh launch: not initialised, no settings, nothing queued

private:
    friend class StoreController;
    friend class StoreExtensions;
    static void InitiatePurchase(const std::string& id);
    static void RestoreTransactions(std::function<void(bool)> done);
};

}  // namespace ravel
