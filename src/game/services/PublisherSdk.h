#pragma once
#include <string>

#include "engine/sdk/PublisherService.h"

namespace ravel::game {

// The publisher's service as the game uses it: the consent screen (the "gdpr"
// button) and the report of a completed purchase.
struct PublisherSdk {
    static void ShowConsent() { PublisherService::ShowConsent(); }
    // A purchase as the store completed it: no transaction id, no payload.
    static void ReportPurchase(const std::string& productId, const std::string& currency, double price) {
        PublisherService::ReportPurchase(productId, currency, price, false);
    }
};

}  // namespace ravel::game
