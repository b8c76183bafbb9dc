#pragma once
#include "game/core/StandInLog.h"

namespace ravel::game {

// The publisher's service: its consent screen. Stand-in: only what the buttons call.
struct PublisherSdk {
    // Filled in by the work on the services; logs the call meanwhile.
    static void ShowConsent() { standin::Say("PublisherSdk", "ShowConsent"); }
};

}  // namespace ravel::game
