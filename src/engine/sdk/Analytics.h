#pragma once
#include <optional>
#include <string>

namespace ravel {

// Our simulated analytics service: progression and design events go to the
// EventLog (kinds "progression" and "design"). Events sent before Initialize
// are dropped, as the service would drop them.
class Analytics {
public:
    // Reports {"kind":"analytics","name":"initialize"} the first time.
    static void Initialize();
    static bool initialized();

    static void DesignEvent(const std::string& name, std::optional<double> value = std::nullopt);
    // status: "start", "complete" or "fail"; level: the level's name.
    static void ProgressionEvent(const std::string& status, const std::string& level);

    static void Reset();  // a fresh launch: not initialised
};

}  // namespace ravel
