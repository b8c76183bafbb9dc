#include "engine/sdk/EventLog.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/SystemError.h"
#include "engine/text/IsoTime.h"
#include "engine/text/JsonWriter.h"

namespace ravel {

namespace {

struct State {
    std::string path;
    std::vector<SdkEvent> events;
    EventLog::Clock clock;
    bool failing = false;       // the last write to path failed, and the log said so
    bool cannotRotate = false;  // the last rotation failed, and the log said so
};

State& state() {
    static State s;
    return s;
}

// Appends one line to the file; false with errno set when any of it fails.
bool AppendLine(const std::string& path, const std::string& line) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // fclose may overwrite errno, so the write's own error is saved and put back. Closing is
    // checked too, because buffered bytes may reach the file only then.
    const int err = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written) errno = err;
    return written && closed;
}

// Makes room for a line: a file it would take past kMaxFileBytes becomes the
// older file (the one before that goes), and the line starts a new one.
void Rotate(State& s, size_t lineBytes) {
    struct stat st {};
    if (::stat(s.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
    if (static_cast<uintmax_t>(st.st_size) + lineBytes <= EventLog::kMaxFileBytes) return;
    const std::string older = EventLog::OlderPath(s.path);
    const bool rotated = std::rename(s.path.c_str(), older.c_str()) == 0;
    if (!rotated && !s.cannotRotate)
        Log::Warning("events: cannot move " + s.path + " to " + older + ": " + SystemErrorText(errno) +
                     "; it grows on until it can");
    s.cannotRotate = !rotated;
}

}  // namespace

std::string SdkEvent::ToJson() const {
    JsonWriter json;
    json.BeginObject().Key("time").String(IsoTime::Format(time));
    if (!service.empty()) json.Key("service").String(service);
    json.Key("kind").String(kind).Key("name").String(name).Key("value");
    if (value) json.Number(*value);
    else json.Null();
    json.Key("params").BeginObject();
    for (const auto& [key, text] : params) json.Key(key).String(text);
    json.EndObject().EndObject();
    return json.Take();
}

void EventLog::SetPath(std::string path) {
    state().path = std::move(path);
    state().failing = false;
    state().cannotRotate = false;
}

std::string EventLog::OlderPath(const std::string& path) { return path + ".1"; }

void EventLog::SetClock(Clock clock) { state().clock = std::move(clock); }

const std::string& EventLog::path() { return state().path; }

void EventLog::Append(SdkEvent event) {
    State& s = state();
    event.time = s.clock ? s.clock() : std::chrono::system_clock::now();
    if (!s.path.empty()) {
        const std::string line = event.ToJson() + "\n";
        Rotate(s, line.size());
        const bool written = AppendLine(s.path, line);
        if (!written && !s.failing)
            Log::Warning("events: cannot write " + s.path + ": " + SystemErrorText(errno) +
                         "; events are kept in memory only until it can be written again");
        s.failing = !written;
    }
    s.events.push_back(std::move(event));
    // Dropping a block at a time keeps a long session's appends cheap.
    if (s.events.size() > kMaxKept + kMaxKept / 10)
        s.events.erase(s.events.begin(), s.events.begin() + static_cast<long>(s.events.size() - kMaxKept));
}

void EventLog::Append(std::string service, SdkEvent event) {
    event.service = std::move(service);
    Append(std::move(event));
}

// Refers to the live list, so a later Append can move or remove the elements a caller holds.
const std::vector<SdkEvent>& EventLog::Events() { return state().events; }

int EventLog::Count(std::string_view kind, std::string_view name) {
    int n = 0;
    for (const SdkEvent& e : state().events)
        if (e.kind == kind && e.name == name) ++n;
    return n;
}

void EventLog::Reset() { state() = State{}; }

}  // namespace ravel
