#pragma once
#include <string>

#include "game/core/StandInLog.h"

namespace ravel::game {

// The game's analytics events. Stand-in: only what start-up and the shell call.
struct GA {
    // Filled in by the work on analytics; logs the call meanwhile.
    static void LogLevelStart(int id) { standin::Say("GA", "LogLevelStart", id); }
    // Filled in by the work on analytics; logs the call meanwhile.
    static void LogCustom(const std::string& name, float value) { standin::Say("GA", "LogCustom", name, value); }
};

}  // namespace ravel::game
