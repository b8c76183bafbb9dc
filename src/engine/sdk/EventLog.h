#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ravel {

// One event reported to an outside service (analytics, social, publisher).
struct SdkEvent {
    std::string kind;  // "analytics", "design", "progression", "social" ...
    std::string name;
    std::optional<double> value;                              // none: the event carries no value
    std::vector<std::pair<std::string, std::string>> params;  // in the order given
    std::chrono::system_clock::time_point time{};             // when it was reported: set by EventLog::Append
    // Which service reported it ("analytics", "social", "notifications", "review" ...); empty: not said.
    std::string service{};

    // One line of JSON: {"time":"2026-12-24T13:45:00.123Z","service":...,"kind":...,
    // "name":...,"value":...|null,"params":{...}}, the time in UTC to the
    // millisecond; "service" only when the event names one.
    std::string ToJson() const;
};

// Where our simulated services put what they report: kept in memory (for tests
// and the developer menu) and appended, one JSON line per event, to a file when
// the app has set one (events.jsonl in the data folder). Each event is written
// and the file closed again at once, so a killed process loses nothing. A file
// that cannot be written is said once in the log (again after it worked in
// between); the events are still kept in memory and the game goes on.
//
// The file keeps the latest events, not all: one that a line would take past
// kMaxFileBytes is renamed to OlderPath (events.jsonl.1, the older one before
// it dropped) and a new file begins, so the two never hold much more than
// twice that.
class EventLog {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Empty path: memory only.
    static void SetPath(std::string path);
    static const std::string& path();
    // What stamps each event's time; empty: the system clock. Tests fix it.
    static void SetClock(Clock clock);

    // Stamps the event with the clock's time, keeps it and writes its line.
    static void Append(SdkEvent event);
    // The same, for the named service.
    static void Append(std::string service, SdkEvent event);
    // The events kept so far (the last kMaxKept or a little more), oldest first.
    static const std::vector<SdkEvent>& Events();
    // How many kept events have this kind and name.
    static int Count(std::string_view kind, std::string_view name);

    // A fresh launch: nothing kept, no file, the system clock.
    static void Reset();

    static constexpr size_t kMaxKept = 10000;
    static constexpr size_t kMaxFileBytes = 1 << 20;
    // Where the file's older events go: path + ".1".
    static std::string OlderPath(const std::string& path);
};

}  // namespace ravel
