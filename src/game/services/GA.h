#pragma once
#include <string>

namespace ravel::game {

// The game's front of the analytics service: progression events for a street's
// start, completion and failure, and named design events with or without a
// value. Progression events wait for gv::GAOK (set at start-up once analytics
// runs); design events go to the service at any time.
struct GA {
    // "Level " and the level number, padded with zeros to four digits below 1000: "Level 0007", "Level 1000".
    static std::string LevelName(int id);

    // Log "== LEVEL START: 0007" and report a progression start; nothing before GAOK.
    static void LogLevelStart(int id);
    // The same with "== LEVEL COMPLETE: " and status complete.
    static void LogLevelComplete(int id);
    // The same with "== LEVEL FAIL: " and status fail.
    static void LogLevelFail(int id);

    // Log "**** GA **** :: name  val: value", then the design event `name`:
    // without a value when value truncated toward zero is -1 (so -1.5 as well as
    // -1), else with it.
    static void LogCustom(const std::string& name, float value);

    // Design events nothing sends today, each only once GAOK:
    // "Level Complete 2:<id>:<stars>", "Level Replayed:<id>" and
    // "Set Started:<setID>" with the seconds played as its value.
    static void LogLevelComplete2(int id, int stars);
    static void LogLevelReplayed(int id);
    static void LogSetStarted(int setID);
};

}  // namespace ravel::game
