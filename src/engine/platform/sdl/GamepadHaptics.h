#pragma once
#include <SDL.h>

#include <memory>

#include "engine/platform/Haptics.h"

namespace ravel {

// Rumbles a game controller, strength and length by haptic type, and writes the
// same log line LoggingHaptics does. A controller unplugged later only logs.
class GamepadHaptics final : public HapticsBackend {
public:
    // On the first connected controller that can rumble, else LoggingHaptics.
    static std::unique_ptr<HapticsBackend> Open();
    ~GamepadHaptics() override;
    GamepadHaptics(const GamepadHaptics&) = delete;
    GamepadHaptics& operator=(const GamepadHaptics&) = delete;

    void Play(HapticType type) override;

private:
    explicit GamepadHaptics(SDL_GameController* controller) : controller_(controller) {}

    SDL_GameController* controller_;
    LoggingHaptics log_;
};

}  // namespace ravel
