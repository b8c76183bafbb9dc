#include "engine/sdk/EventLog.h"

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
    bool failing = false;  // the last write to path failed, and the log said so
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
    const int err = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written) errno = err;
    return written && closed;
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
}

void EventLog::SetClock(Clock clock) { state().clock = std::move(clock); }

const std::string& EventLog::path() { return state().path; }

void EventLog::Append(SdkEvent event) {
    State& s = state();
    event.time = s.clock ? s.clock() : std::chrono::system_clock::now();
    if (!s.path.empty()) {
        const bool written = AppendLine(s.path, event.ToJson() + "\n");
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

const std::vector<SdkEvent>& EventLog::Events() { return state().events; }

int EventLog::Count(std::string_view kind, std::string_view name) {
    int n = 0;
    for (const SdkEvent& e : state().events)
        if (e.kind == kind && e.name == name) ++n;
    return n;
}

void EventLog::Reset() { state() = State{}; }

}  // namespace ravel
