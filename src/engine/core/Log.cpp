/*
 * Sends each line to a bounded in-memory list and, when set, to a log file and an echo stream. One
 * process-wide state holds all three; Write puts a full file aside through OpenFile and falls back
 * to stderr through FileFailed when writing fails. Searches look at the in-memory list alone.
 */
#include "engine/core/Log.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "engine/platform/SystemError.h"

namespace ravel {

namespace {
struct LogState {
    std::vector<Log::Line> lines;
    std::FILE* echo = stderr;
    std::FILE* file = nullptr;
    std::string path;
    long long limit = 0;  // bytes; 0 for none
    long long size = 0;   // of the file now
    ~LogState() {
        if (file) std::fclose(file);
    }
};
// Built on first use, so logging from another static object's constructor finds it ready.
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

// Opens the log file at s.path for appending, first putting it aside when it
// is full (or asked to).
bool OpenFile(LogState& s, bool putAside = false) {
    struct stat st {};
    // Bytes left by an earlier run count towards the limit; a file that does not exist counts as
    // 0.
    s.size = ::stat(s.path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
    putAside = putAside || (s.limit > 0 && s.size >= s.limit);
    if (putAside && std::rename(s.path.c_str(), (s.path + ".1").c_str()) == 0) s.size = 0;
    s.file = std::fopen(s.path.c_str(), "a");
    return s.file != nullptr;
}

// A write that failed (a full disk): said once, and the lines go on to stderr.
void FileFailed(LogState& s, int err) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    std::fprintf(stderr, "ravelwick: log: cannot write %s: %s; the log goes on on stderr\n", s.path.c_str(),
                 SystemErrorText(err).c_str());
    if (!s.echo) s.echo = stderr;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    LogState& s = State();
    // At 20000 lines the oldest 10000 go in one erase, so the rest are shifted once per 10000
    // writes.
    if (s.lines.size() >= kMaxKept) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKept / 2);
    s.lines.push_back({level, std::string(text)});
    if (!s.file && !s.echo) return;
    std::string line = Prefix(level);
    line.append(text).push_back('\n');
    const auto size = static_cast<long long>(line.size());
    // With a limit of 100, a file at 90 and a line of 20 bytes, the line starts a new file. An
    // empty file is not put aside, even for a line over the limit.
    if (s.file && s.limit > 0 && s.size > 0 && s.size + size > s.limit) {
        std::fclose(s.file);
        s.file = nullptr;
        if (!OpenFile(s, true)) FileFailed(s, errno);
    }
    if (s.file) {
        // Flushing each line brings a write error to light now. FileFailed turns the echo on if it
        // was off, so the failed line still gets out below.
        if (std::fwrite(line.data(), 1, line.size(), s.file) != line.size() || std::fflush(s.file) != 0)
            FileFailed(s, errno);
        else s.size += size;
    }
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), s.echo);
        std::fflush(s.echo);
    }
}

const std::vector<Log::Line>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

// A line counts once, however often the fragment occurs in it.
int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const Line& l : State().lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() { State().lines.clear(); }

void Log::SetEcho(std::FILE* stream) { State().echo = stream; }
std::FILE* Log::Echo() { return State().echo; }

bool Log::SetFile(const std::string& path, long long limitBytes) {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path = path;
    s.limit = limitBytes;
    if (path.empty()) return true;
    return OpenFile(s);
}

}  // namespace ravel
