#pragma once
#include <string>

namespace ravel {

// Our simulated publisher's service: its consent screen and the purchase
// reports it collects, each an EventLog line of service and kind "publisher".
// It needs no start-up and answers nothing.
class PublisherService {
public:
    // The consent screen was asked for: {"kind":"publisher","name":"showConsent"}.
    static void ShowConsent();
    // A completed purchase: {"kind":"publisher","name":"purchase","value":price,
    // "params":{"product":...,"currency":...,"transaction":"","payload":"","restored":...}}.
    static void ReportPurchase(const std::string& productId, const std::string& currency, double price, bool restored);
};

}  // namespace ravel
