/*
 * Turns each publisher call into one EventLog line and keeps no state, so the calls may come in
 * any order.
 */
#include "engine/sdk/PublisherService.h"

#include "engine/sdk/EventLog.h"

namespace ravel {

void PublisherService::ShowConsent() { EventLog::Append("publisher", {"publisher", "showConsent"}); }

void PublisherService::ReportPurchase(const std::string& productId, const std::string& currency, double price,
                                      bool restored) {
    // Transaction and payload go out empty because the caller supplies neither; restored is
    // spelled as text, like the other params.
    EventLog::Append("publisher", {"publisher",
                                   "purchase",
                                   price,
                                   {{"product", productId},
                                    {"currency", currency},
                                    {"transaction", ""},
                                    {"payload", ""},
                                    {"restored", restored ? "true" : "false"}}});
}

}  // namespace ravel
