#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ravel {

// One event reported to an outside service (analytics, social, publisher).
struct SdkEvent {
    std::string kind;                  // "analytics", "design", "progression", "social" ...
    std::string name;
    std::optional<double> value;       // none: the event carries no value
    std::vector<std::pair<std::string, std::string>> params;  // in the order given

    // One line of JSON: {"kind":...,"name":...,"value":...|null,"params":{...}}.
    std::string ToJson() const;
};

// Where our simulated services put what they report: kept in memory (for tests
// and the developer menu) and appended, one JSON line per event, to a file when
// the app has set one (events.jsonl in the data folder). Each event is written
// and the file closed again at once, so a killed process loses nothing.
class EventLog {
public:
    // Empty path: memory only.
    static void SetPath(std::string path);
    static const std::string& path();

    static void Append(SdkEvent event);
    // The events kept so far (the last kMaxKept or a little more), oldest first.
    static const std::vector<SdkEvent>& Events();
    // How many kept events have this kind and name.
    static int Count(std::string_view kind, std::string_view name);

    // A fresh launch: nothing kept, no file.
    static void Reset();

    static constexpr size_t kMaxKept = 10000;
};

}  // namespace ravel
