#pragma once
#include <string_view>

namespace ravel {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

std::string_view HapticName(HapticType type);
// How long a haptic of this type buzzes.
int HapticMilliseconds(HapticType type);

// Plays haptics on the device: a gamepad's rumble on a desktop, or a log line.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Play(HapticType type) = 0;
};

// Writes "haptic: <Type>" to the log: what a desktop without a gamepad feels.
class LoggingHaptics final : public HapticsBackend {
public:
    void Play(HapticType type) override;
};

}  // namespace ravel
