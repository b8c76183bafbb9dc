/*
 * Turns a system clock time into fixed-width UTC text and back. Format splits the time into a
 * calendar date and a time of day; Parse checks length, shape and ranges before adding the same
 * parts up again.
 */
#include "engine/text/IsoTime.h"

#include <cstdio>

namespace ravel {

std::string IsoTime::Format(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    // Floor also holds before 1970: one millisecond before the epoch falls on day 1969-12-31 at
    // 23:59:59.999, where truncation would give a negative clock.
    const auto ms = floor<milliseconds>(t);
    const auto day = floor<days>(ms);
    const year_month_day date{day};
    const hh_mm_ss clock{ms - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

std::optional<std::chrono::system_clock::time_point> IsoTime::Parse(std::string_view text) {
    using namespace std::chrono;
    if (text.size() != 24) return std::nullopt;
    int y, mo, d, h, mi, s, ms;
    char tail = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c", &y, &mo, &d, &h, &mi, &s, &ms, &tail) != 8 ||
        tail != 'Z')
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The negative checks are needed because %2d and %3d also read a sign, as in "-1". Second 60
    // is refused.
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0 || ms < 0) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

}  // namespace ravel
