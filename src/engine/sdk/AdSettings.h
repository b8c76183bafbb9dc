#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ravel {

// How our simulated ad network behaves, so players and tests can see every
// path. The data folder's ads.json may set any of the three keys, e.g.
//     {"fill": 0.8, "fail": 0.1, "seconds": 5}
// and the command line's --ads-fill, --ads-fail and --ads-seconds win over it.
struct AdSettings {
    double fill = 1;     // 0..1: the share of load attempts that get an advert
    double fail = 0;     // 0..1: the share of shows that fail to display
    double seconds = 5;  // 0..600: a full-screen advert's countdown, in real seconds

    static constexpr double kMaxSeconds = 600;
    // Three numbers and a little room: a larger ads.json is refused unread.
    static constexpr size_t kMaxFileBytes = 64 << 10;

    // The settings a JSON object sets over the defaults; nothing, and *error
    // saying what was wrong and at which byte, for anything but an object of
    // known keys, each given once, with numbers in their ranges.
    static std::optional<AdSettings> Parse(std::string_view json, std::string* error);
    // The settings in this file: the defaults when there is no file, and for a
    // malformed or unreadable one too (a folder, one too large), after one log
    // line naming the file and the fault. The file is the player's: it is only read.
    static AdSettings Load(const std::string& path);
};

}  // namespace ravel
