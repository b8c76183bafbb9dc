/*
 * Passes analytics calls on to the event log, gated by one process-wide flag that Initialize sets
 * and Reset clears.
 */
#include "engine/sdk/Analytics.h"

#include "engine/sdk/EventLog.h"

namespace ravel {

namespace {
bool gInitialized = false;
}  // namespace

void Analytics::Initialize() {
    if (gInitialized) return;
    gInitialized = true;
    EventLog::Append("analytics", {"analytics", "initialize", std::nullopt, {}});
}

bool Analytics::initialized() { return gInitialized; }

void Analytics::DesignEvent(const std::string& name, std::optional<double> value) {
    if (gInitialized) EventLog::Append("analytics", {"design", name, value, {}});
}

// The level becomes the event's name and the status a parameter, so EventLog::Count by name counts
// a level's events whatever their status.
void Analytics::ProgressionEvent(const std::string& status, const std::string& level) {
    if (gInitialized) EventLog::Append("analytics", {"progression", level, std::nullopt, {{"status", status}}});
}

void Analytics::Reset() { gInitialized = false; }

}  // namespace ravel
