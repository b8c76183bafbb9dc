#include "game/core/SaveCodec.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "game/core/save/SaveField.h"
#include "game/core/save/SaveReadFailure.h"
#include "game/core/save/SaveReader.h"
#include "game/core/save/SaveWriter.h"
#include "game/core/save/Utf8.h"

namespace ravel::game {

namespace {

void AppendJson(std::string& out, int64_t v) { out += std::to_string(v); }
void AppendJson(std::string& out, int32_t v) { out += std::to_string(v); }
void AppendJson(std::string& out, bool v) { out += v ? "true" : "false"; }
// Shortest text that reads back as the same float; JSON has no NaN or
// infinities, so those are written as the strings "NaN", "Infinity" and
// "-Infinity".
void AppendJson(std::string& out, float v) {
    if (std::isnan(v)) {
        out += "\"NaN\"";
    } else if (std::isinf(v)) {
        out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }
}
// The text as the file would hold it (ill-formed UTF-8 repaired).
void AppendJson(std::string& out, const SaveString& s) {
    if (!s) {
        out += "null";
    } else if (Utf8::FirstInvalid(*s) == std::string_view::npos) {
        Utf8::AppendJsonString(out, *s);
    } else {
        Utf8::AppendJsonString(out, Utf8::Repaired(*s));
    }
}
template <class T>
void AppendJson(std::string& out, const SaveList<T>& l) {
    if (l.isNull) {
        out += "null";
        return;
    }
    out += '[';
    for (int i = 0; i < l.Count(); ++i) {
        if (i > 0) out += ", ";
        AppendJson(out, l.Get(i));
    }
    out += ']';
}

}  // namespace

namespace SaveCodec {

std::vector<uint8_t> Write(const SaveData& record) { return SaveWriter::Write(record); }

bool Read(std::span<const uint8_t> bytes, SaveData& out, ReadError* error) {
    try {
        out = SaveReader::Read(bytes);
        return true;
    } catch (const SaveReadFailure& f) {
        if (error) *error = {f.offset, f.expected};
        return false;
    }
}

std::string ToJson(const SaveData& record) {
    std::string out = "{\n";
    bool first = true;
    for (const SaveField& f : SaveField::All()) {
        if (!first) out += ",\n";
        first = false;
        out += "  \"";
        out += f.name;
        out += "\": ";
        std::visit([&](auto m) { AppendJson(out, record.*m); }, f.member);
    }
    out += "\n}";
    return out;
}

}  // namespace SaveCodec

}  // namespace ravel::game
