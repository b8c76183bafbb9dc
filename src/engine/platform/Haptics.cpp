/*
 * Turns a haptic type into its name and its length in milliseconds through two plain lookups, and
 * the logging backend writes the name to the log.
 */
#include "engine/platform/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace ravel {

std::string_view HapticName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
    }
    // With no default case above, a compiler can warn when a new type is added but not named here;
    // only a value outside the enum gets this far.
    return "Unknown";
}

int HapticMilliseconds(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return 30;
        case HapticType::Success:
            return 80;
        case HapticType::Warning:
            return 120;
        case HapticType::Failure:
            return 200;
        case HapticType::LightImpact:
            return 40;
        case HapticType::MediumImpact:
            return 60;
        case HapticType::HeavyImpact:
            return 100;
    }
    return 0;
}

// The name is a string_view, which has to become a std::string before it can be joined to the
// text.
void LoggingHaptics::Play(HapticType type) { Log::Info("haptic: " + std::string(HapticName(type))); }

}  // namespace ravel
