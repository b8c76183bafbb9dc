#include "engine/sdk/EventLog.h"

#include <charconv>
#include <cmath>
#include <cstdio>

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

void AppendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;  // UTF-8 passes through as is
                }
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {  // JSON has no infinities or NaN
        out += "null";
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

}  // namespace

std::string SdkEvent::ToJson() const {
    std::string out = "{\"kind\":";
    AppendQuoted(out, kind);
    out += ",\"name\":";
    AppendQuoted(out, name);
    out += ",\"value\":";
    if (value) AppendNumber(out, *value);
    else out += "null";
    out += ",\"params\":{";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i) out += ',';
        AppendQuoted(out, params[i].first);
        out += ':';
        AppendQuoted(out, params[i].second);
    }
    out += "}}";
    return out;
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
