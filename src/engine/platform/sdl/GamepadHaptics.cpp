/*
 * Finds a controller that can rumble and plays each haptic on it with a strength and length chosen
 * by type. Open() either hands the opened controller to a backend or falls back to logging. The
 * SDL game controller subsystem is counted, so each successful start here is paired with one quit,
 * in Open() when nothing was found or else in the destructor.
 */
#include "engine/platform/sdl/GamepadHaptics.h"

#include <string>

#include "engine/core/Log.h"

namespace ravel {

namespace {
struct Rumble {
    Uint16 low, high;  // the two motors' strengths, 0..0xFFFF
};

Rumble RumbleFor(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {0x0000, 0x3000};
        case HapticType::Success:
            return {0x4000, 0x6000};
        case HapticType::Warning:
            return {0x6000, 0x4000};
        case HapticType::Failure:
            return {0x9000, 0x6000};
        case HapticType::LightImpact:
            return {0x3000, 0x5000};
        case HapticType::MediumImpact:
            return {0x7000, 0x7000};
        case HapticType::HeavyImpact:
            return {0xC000, 0x9000};
    }
    return {0, 0};
}
}  // namespace

std::unique_ptr<HapticsBackend> GamepadHaptics::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return std::make_unique<LoggingHaptics>();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c) continue;
        if (SDL_GameControllerHasRumble(c)) {
            const char* name = SDL_GameControllerName(c);
            Log::Info(std::string("haptics: rumble on ") + (name ? name : "a game controller"));
            // The constructor is private, so make_unique cannot reach it. The backend now owns
            // both the controller and the subsystem start.
            return std::unique_ptr<HapticsBackend>(new GamepadHaptics(c));
        }
        // A controller without rumble is closed again before the next one is tried.
        SDL_GameControllerClose(c);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return std::make_unique<LoggingHaptics>();
}

GamepadHaptics::~GamepadHaptics() {
    // The controller has to be closed while its subsystem is still running.
    SDL_GameControllerClose(controller_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadHaptics::Play(HapticType type) {
    log_.Play(type);
    const Rumble r = RumbleFor(type);
    // The log line is already written by now, so a controller that was pulled out loses only the
    // rumble.
    if (SDL_GameControllerGetAttached(controller_))
        SDL_GameControllerRumble(controller_, r.low, r.high, static_cast<Uint32>(HapticMilliseconds(type)));
}

}  // namespace ravel
