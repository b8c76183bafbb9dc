/*
 * Builds the names and log lines of analytics events and hands them to the engine's service. The
 * three level calls share one path, which stops before the log line when gv::GAOK is false.
 * LogCustom has no such test, so it logs and sends whatever that flag says.
 */
#include "game/services/GA.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/sdk/Analytics.h"
#include "engine/text/NumberText.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

namespace {

// The padded number of a level's name: four digits below 1000, in full above.
std::string Padded(int id) {
    char text[16];
    // The 4 is a minimum width, not a limit: 7 gives "0007" and 12345 stays "12345".
    std::snprintf(text, sizeof text, "%04d", id);
    return text;
}

void Progression(const char* marker, const char* status, int id) {
    if (!gv::GAOK) return;
    Log::Info(std::string(marker) + Padded(id));
    Analytics::ProgressionEvent(status, GA::LevelName(id));
}

}  // namespace

std::string GA::LevelName(int id) { return "Level " + Padded(id); }

void GA::LogLevelStart(int id) { Progression("== LEVEL START: ", "start", id); }
void GA::LogLevelComplete(int id) { Progression("== LEVEL COMPLETE: ", "complete", id); }
void GA::LogLevelFail(int id) { Progression("== LEVEL FAIL: ", "fail", id); }

void GA::LogCustom(const std::string& name, float value) {
    Log::Info("**** GA **** :: " + name + "  val: " + NumberText::Shortest(value));
    // A whole part of -1 is the callers' mark for "no value": -1.9 is sent without one, while -0.5
    // and -2 are sent as values.
    if (std::trunc(value) == -1.0f) Analytics::DesignEvent(name);
    else Analytics::DesignEvent(name, value);
}

void GA::LogLevelComplete2(int id, int stars) {
    if (gv::GAOK) Analytics::DesignEvent("Level Complete 2:" + std::to_string(id) + ":" + std::to_string(stars));
}

void GA::LogLevelReplayed(int id) {
    if (gv::GAOK) Analytics::DesignEvent("Level Replayed:" + std::to_string(id));
}

void GA::LogSetStarted(int setID) {
    if (gv::GAOK) Analytics::DesignEvent("Set Started:" + std::to_string(setID), pd::saveData().secondsPlayedGame);
}

}  // namespace ravel::game
