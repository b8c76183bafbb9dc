#include "engine/sdk/StoreSdk.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SystemError.h"
#include "engine/sdk/DamagedFile.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/ReceiptFile.h"
#include "engine/sdk/StoreController.h"
#include "engine/sdk/StoreExtensions.h"

namespace ravel {

namespace {

struct Queued {
    int64_t frame;  // queued during this frame: delivered in a later one
    std::function<void()> call;
};

struct State {
    std::vector<StoreListing> listings;
    bool failPurchases = false;
    std::function<void(const StoreProduct&)> prompt;

    // Borrowed, not owned: the listener must outlive the calls queued for it.
    StoreListener* listener = nullptr;  // set by Initialize
    bool initializing = false;
    bool initialized = false;
    // Find and WithID hand out pointers into this vector, so they last only until Initialize
    // refills it or Reset drops it.
    std::vector<StoreProduct> products;  // configured, in order
    // Holds what the file held, even for products the game did not configure, so a later save
    // keeps those too.
    std::vector<Receipt> receipts;
    bool receiptsStuck = false;           // a damaged file could not be moved aside: never write over it
    std::optional<std::string> awaiting;  // the product whose purchase waits for the player's answer
    std::vector<Queued> queue;
    int transactions = 0;  // this run's purchases, for their ids
};

State& S() {
    static State s;
    return s;
}

// The handles hold no data of their own and forward to the shared state, so the pointers the
// listener gets stay valid across Reset.
StoreController gController;
StoreExtensions gExtensions;

void Event(std::string name, std::vector<std::pair<std::string, std::string>> params = {}) {
    EventLog::Append({"store", std::move(name), std::nullopt, std::move(params)});
}

void Later(std::function<void()> call) { S().queue.push_back({Time::frameCount, std::move(call)}); }

StoreProduct* Find(const std::string& id) {
    for (StoreProduct& p : S().products)
        if (p.id == id) return &p;
    return nullptr;
}

// Reads the receipts; a damaged file is moved aside (see the header).
void LoadReceipts() {
    State& s = S();
    const std::string path = StoreSdk::ReceiptsPath();
    if (path.empty()) return;  // no data folder: nothing owned, nothing kept
    ReceiptFile::Loaded loaded = ReceiptFile::Read(path);
    s.receipts = std::move(loaded.receipts);
    if (loaded.status != ReceiptFile::Status::Damaged) return;
    std::string error;
    if (const std::optional<std::string> aside = DamagedFile::MoveAside(path, &error)) {
        Log::Error("store: " + path + " is damaged (" + loaded.why + "): nothing is owned; the file is kept as " +
                   *aside);
    } else {
        s.receiptsStuck = true;
        Log::Error("store: " + path + " is damaged (" + loaded.why +
                   "): nothing is owned, and it cannot be moved aside (" + error +
                   "), so no receipt is written this run");
    }
}

void SaveReceipts() {
    State& s = S();
    const std::string path = StoreSdk::ReceiptsPath();
    std::string error;
    if (s.receiptsStuck) {
        Log::Error("store: receipt not written: " + path + " is damaged and kept as it is");
        return;
    }
    if (path.empty() || !DataFolder::Ensure(&error)) {
        Log::Error("store: receipt not written: " + (path.empty() ? std::string("no data folder") : error));
        return;
    }
    if (!ReceiptFile::Write(path, s.receipts))
        Log::Error("store: receipt not written: " + path + ": " + SystemErrorText(errno));
}

bool Owns(const std::string& id) {
    for (const Receipt& r : S().receipts)
        if (r.product == id) return true;
    return false;
}

void FinishInitialize() {
    State& s = S();
    LoadReceipts();
    bool any = false;
    for (StoreProduct& p : s.products) {
        for (const StoreListing& l : s.listings) {
            // The search does not stop at a match, so when two listings share an id the later one
            // wins.
            if (l.id != p.id) continue;
            p.availableToPurchase = true;
            p.localizedPriceString = l.priceText;
            p.isoCurrencyCode = l.currency;
            p.localizedPrice = l.price;
        }
        // Ownership does not depend on a listing: a product no longer listed can still be
        // restored.
        p.hasReceipt = Owns(p.id);
        // One listed product is enough: with two configured and one listed, the store initialises
        // and the other stays unavailable.
        any = any || p.availableToPurchase;
    }
    // Cleared before the listener is told, so OnInitializeFailed may call Initialize again.
    s.initializing = false;
    if (!any) {
        Event("onInitializeFailed",
              {{"reason", std::string(NameOf(InitializationFailureReason::NoProductsAvailable))}});
        s.listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    s.initialized = true;
    Event("onInitialized");
    s.listener->OnInitialized(&gController, &gExtensions);
}

// The product is captured by value: it may be a temporary made for an unknown id, and the listener
// sees it as it was when the purchase failed.
void Fail(const StoreProduct& product, PurchaseFailureReason reason) {
    Later([product, reason] {
        Event("onPurchaseFailed", {{"product", product.id}, {"reason", std::string(NameOf(reason))}});
        if (S().listener) S().listener->OnPurchaseFailed(product, reason);
    });
}

void Deliver(const StoreProduct& product, bool restored) {
    Later([product, restored] {
        Event("processPurchase", {{"product", product.id}, {"restored", restored ? "true" : "false"}});
        if (S().listener) S().listener->ProcessPurchase({product, restored});
    });
}

}  // namespace

// ---- settings

void StoreSdk::SetListings(std::vector<StoreListing> listings) { S().listings = std::move(listings); }
void StoreSdk::SetFailPurchases(bool fail) { S().failPurchases = fail; }
bool StoreSdk::failPurchases() { return S().failPurchases; }
void StoreSdk::SetConfirmPrompt(std::function<void(const StoreProduct&)> prompt) { S().prompt = std::move(prompt); }

std::string StoreSdk::ReceiptsPath() {
    return DataFolder::Path().empty() ? std::string() : DataFolder::FilePath("receipts.json");
}

// ---- the store

void StoreSdk::Initialize(StoreListener& listener, std::vector<std::string> productIds) {
    State& s = S();
    std::string ids;
    for (const std::string& id : productIds) ids += (ids.empty() ? "" : ",") + id;
    Event("initialize", {{"products", ids}});
    // A repeated call is logged but keeps the first listener and products. After a failed start
    // neither flag is set, so the game can try again.
    if (s.initializing || s.initialized) return;
    s.initializing = true;
    s.listener = &listener;
    s.products.clear();
    for (std::string& id : productIds) s.products.push_back({.id = std::move(id)});
    Later(FinishInitialize);
}

bool StoreSdk::initialized() { return S().initialized; }

void StoreSdk::InitiatePurchase(const std::string& id) {
    State& s = S();
    Event("purchase", {{"product", id}});
    const StoreProduct* product = Find(id);
    // Before initialisation finishes no product is available, so an early purchase ends here too.
    // For an unknown id the listener gets a product with only its id filled in.
    if (!product || !product->availableToPurchase)
        return Fail(product ? *product : StoreProduct{.id = id}, PurchaseFailureReason::ProductUnavailable);
    if (s.awaiting) return Fail(*product, PurchaseFailureReason::ExistingPurchasePending);
    // Set now, not when the prompt appears, so a second purchase in the same frame already fails
    // with ExistingPurchasePending. It stays set until the player's answer or Reset, even if no
    // prompt is installed.
    s.awaiting = id;
    Later([id] {
        Event("prompt", {{"product", id}});
        if (const StoreProduct* p = Find(id); p && S().prompt) S().prompt(*p);
    });
}

void StoreSdk::ConfirmPurchase() {
    State& s = S();
    if (!s.awaiting) return;
    // Find cannot give null here: awaiting is set only for an available product, and once one is
    // available the list does not change before Reset, which clears awaiting as well.
    StoreProduct& product = *Find(*s.awaiting);
    s.awaiting.reset();
    Event("confirm", {{"product", product.id}});
    // The setting is read at the answer, so changing it while the prompt is open still counts. A
    // declined payment leaves no receipt.
    if (s.failPurchases) return Fail(product, PurchaseFailureReason::PaymentDeclined);
    // Buying an owned product again is delivered as usual but adds no second receipt.
    if (!Owns(product.id)) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // The first purchase of a run at 1766584000123 ms gets "1766584000123-1"; the counter
        // keeps ids apart when two fall in the same millisecond.
        s.receipts.push_back({product.id, std::to_string(ms) + "-" + std::to_string(++s.transactions)});
        // Saved before the delivery is queued, so if the process ends in between, the next launch
        // still finds the product owned.
        SaveReceipts();
        product.hasReceipt = true;
    }
    Deliver(product, false);
}

void StoreSdk::CancelPurchase() {
    State& s = S();
    if (!s.awaiting) return;
    const StoreProduct product = *Find(*s.awaiting);
    s.awaiting.reset();
    Event("cancel", {{"product", product.id}});
    Fail(product, PurchaseFailureReason::UserCancelled);
}

// Goes through the configured products, so a receipt for any other id is not delivered. The
// closing call is queued last and therefore runs after the deliveries, even when nothing is owned.
void StoreSdk::RestoreTransactions(std::function<void(bool)> done) {
    Event("restore");
    for (const StoreProduct& p : S().products)
        if (p.hasReceipt) Deliver(p, true);
    Later([done = std::move(done)] {
        Event("restoreFinished", {{"result", "true"}});
        if (done) done(true);
    });
}

void StoreSdk::DeliverCallbacks() {
    State& s = S();
    // Only what was queued before this frame; what these calls queue waits for the next.
    std::vector<Queued> due;
    // Due calls are moved out before any runs, because a call may queue another and growing the
    // vector would invalidate the iterator. Something queued in frame 41 is passed over while
    // frameCount is 41 and runs at 42, in the order queued.
    for (auto it = s.queue.begin(); it != s.queue.end();) {
        if (it->frame < Time::frameCount) {
            due.push_back(std::move(*it));
            it = s.queue.erase(it);
        } else {
            ++it;
        }
    }
    for (Queued& q : due) q.call();
}

// Clears the settings, listener and queue along with the products; the receipts file is untouched
// and is read again after the next Initialize.
void StoreSdk::Reset() { S() = State{}; }

// ---- the handles the listener gets

const std::vector<StoreProduct>& StoreController::all() const { return S().products; }
const StoreProduct* StoreController::WithID(const std::string& id) const { return Find(id); }
void StoreController::InitiatePurchase(const std::string& id) { StoreSdk::InitiatePurchase(id); }

void StoreExtensions::RestoreTransactions(std::function<void(bool)> done) {
    StoreSdk::RestoreTransactions(std::move(done));
}

}  // namespace ravel
