#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ravel {

// Times as our services write them: UTC to the millisecond, "2026-12-24T13:45:00.123Z".
struct IsoTime {
    // Below a millisecond is cut, not rounded.
    static std::string Format(std::chrono::system_clock::time_point t);
    // The time Format wrote; none for any other text.
    static std::optional<std::chrono::system_clock::time_point> Parse(std::string_view text);
};

}  // namespace ravel
