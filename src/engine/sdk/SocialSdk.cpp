/*
 * One flag gates the social events: until Init sets it, activations and app events are dropped,
 * not kept for later.
 */
#include "engine/sdk/SocialSdk.h"

#include "engine/sdk/EventLog.h"

namespace ravel {

namespace {
bool gInitialized = false;
}  // namespace

bool SocialSdk::IsInitialized() { return gInitialized; }

void SocialSdk::Init(const std::function<void()>& onInitialized) {
    // A repeated Init logs nothing but still runs its callback. The flag is set first, so events
    // sent from inside the callback are logged.
    if (!gInitialized) {
        gInitialized = true;
        EventLog::Append("social", {"social", "initialize", std::nullopt, {}});
    }
    if (onInitialized) onInitialized();
}

void SocialSdk::ActivateApp() {
    if (gInitialized) EventLog::Append("social", {"social", "activateApp", std::nullopt, {}});
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<double> value,
                            std::vector<std::pair<std::string, std::string>> params) {
    if (gInitialized) EventLog::Append("social", {"social", name, value, std::move(params)});
}

void SocialSdk::Reset() { gInitialized = false; }

}  // namespace ravel
