/*
 * Keeps recent lines in memory and writes each one, prefixed by its level, to the echo stream and
 * the log file. All state lives in one static object made on first use, whose destructor closes
 * the file. Searches see only the lines still kept.
 */
#include "engine/core/Log.h"

namespace ravel {

namespace {
struct LogState {
    std::vector<Log::Line> lines;
    std::FILE* echo = stderr;
    std::FILE* file = nullptr;
    ~LogState() {
        if (file) std::fclose(file);
    }
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(Log::Level l) {
    switch (l) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Log::Write(Level level, std::string_view text) {
    LogState& s = State();
    // At 20000 lines the oldest 10000 go in one erase, so the shift is paid once per 10000 lines
    // and not on every write.
    if (s.lines.size() >= kMaxKept) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKept / 2);
    s.lines.push_back({level, std::string(text)});
    for (std::FILE* f : {s.echo, s.file}) {
        if (!f) continue;
        // The precision bounds the read, since a string_view need not end in a null.
        std::fprintf(f, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        std::fflush(f);
    }
}

const std::vector<Log::Line>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const Line& l : State().lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() { State().lines.clear(); }

void Log::SetEcho(std::FILE* stream) { State().echo = stream; }
std::FILE* Log::Echo() { return State().echo; }

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    // The old file is closed first, so a failed open returns false and leaves no log file set.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

}  // namespace ravel
