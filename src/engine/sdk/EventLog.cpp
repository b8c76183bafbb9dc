#include "engine/sdk/EventLog.h"

#include <cstdio>

#include "engine/text/JsonWriter.h"

namespace ravel {

namespace {

struct State {
    std::string path;
    std::vector<SdkEvent> events;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::string SdkEvent::ToJson() const {
    JsonWriter json;
    json.BeginObject().Key("kind").String(kind).Key("name").String(name).Key("value");
    if (value) json.Number(*value);
    else json.Null();
    json.Key("params").BeginObject();
    for (const auto& [key, text] : params) json.Key(key).String(text);
    json.EndObject().EndObject();
    return json.Take();
}

void EventLog::SetPath(std::string path) { state().path = std::move(path); }

const std::string& EventLog::path() { return state().path; }

void EventLog::Append(SdkEvent event) {
    State& s = state();
    if (!s.path.empty()) {
        if (std::FILE* f = std::fopen(s.path.c_str(), "ab")) {
            const std::string line = event.ToJson() + "\n";
            std::fwrite(line.data(), 1, line.size(), f);
            std::fclose(f);
        }
    }
    s.events.push_back(std::move(event));
    // Dropping a block at a time keeps a long session's appends cheap.
    if (s.events.size() > kMaxKept + kMaxKept / 10)
        s.events.erase(s.events.begin(), s.events.begin() + static_cast<long>(s.events.size() - kMaxKept));
}

const std::vector<SdkEvent>& EventLog::Events() { return state().events; }

int EventLog::Count(std::string_view kind, std::string_view name) {
    int n = 0;
    for (const SdkEvent& e : state().events)
        if (e.kind == kind && e.name == name) ++n;
    return n;
}

void EventLog::Reset() {
    state().path.clear();
    state().events.clear();
}

}  // namespace ravel
