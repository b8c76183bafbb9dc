#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// The engine's log. Lines carry no behaviour; the game writes fixed marker lines
// into it ("== LEVEL BEGIN", "CLEAR LEVEL" ...) that tests and people read.
// Recent lines are kept in memory; each line also goes to the echo stream
// (stderr by default, off with SetEcho(nullptr)) and to the log file if one is set.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Write(Level level, std::string_view text);

    // The lines kept so far (the last kMaxKept), oldest first.
    static const std::vector<Line>& Lines();
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
    static void Clear();

    static void SetEcho(std::FILE* stream);
    static std::FILE* Echo();
    // Appends every later line to this file; empty path closes it. With a
    // limit, the file never grows past it: a file that reaches it is renamed
    // to path + ".1" (replacing the one before) and a new one begun, so at
    // most twice the limit is kept. A write to the file that fails is said
    // once on stderr, the file is closed, and the lines go on to stderr.
    static bool SetFile(const std::string& path, long long limitBytes = 0);

    static constexpr size_t kMaxKept = 20000;
};

}  // namespace ravel
