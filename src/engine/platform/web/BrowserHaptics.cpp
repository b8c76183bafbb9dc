/*
 * Logs each haptic type, then turns it into milliseconds for emscripten_vibrate.
 */
#include "engine/platform/web/BrowserHaptics.h"

#include <emscripten/html5.h>

namespace ravel {

void BrowserHaptics::Play(HapticType type) {
    log_.Play(type);
    emscripten_vibrate(HapticMilliseconds(type));
}

}  // namespace ravel
