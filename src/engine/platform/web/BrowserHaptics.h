#pragma once
#include "engine/platform/Haptics.h"

namespace ravel {

// Haptics in a phone's browser: the vibration motor, for as long as the type
// buzzes (nothing where the browser has no vibration). Logged as well.
class BrowserHaptics final : public HapticsBackend {
public:
    void Play(HapticType type) override;

private:
    LoggingHaptics log_;
};

}  // namespace ravel
