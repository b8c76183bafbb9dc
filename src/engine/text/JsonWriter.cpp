/*
 * Builds JSON text by appending to one string, with a stack of open objects and arrays deciding
 * the separators. Each value first goes through BeforeValue, which either uses up the flag Key
 * left or places an array's comma, and then appends its own text. Key writes the comma between
 * members itself, so a pair gets only one. Opening pushes a level and closing pops it, so the
 * calls must balance, and Key needs a level open.
 */
#include "engine/text/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/text/NumberText.h"
#include "engine/text/Utf8.h"

namespace ravel {

namespace {

void AppendEscaped(std::string& out, std::string_view s) {
    static const char kHex[] = "0123456789abcdef";
    for (char ch : s) {
        // Unsigned, so that bytes of multi-byte UTF-8 (0x80 and up) don't turn negative where char
        // is signed and pass the c < 0x20 test below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
}

// Whole numbers.
template <class T>
void AppendNumber(std::string& out, T v) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars can't run out of
    // room.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// The float forms: shortest round trip, or the name of a value JSON lacks.
template <class F>
void AppendFloat(std::string& out, F v) {
    if (std::isnan(v)) {
        out += "\"NaN\"";
    } else if (std::isinf(v)) {
        out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        char buf[32];
        out.append(buf, NumberText::ToChars(buf, buf + sizeof buf, v).ptr);
    }
}

}  // namespace

void JsonWriter::AppendString(std::string& out, std::string_view s) {
    out += '"';
    // Repaired builds a new string, so it is called only when there is something to repair.
    if (Utf8::FirstInvalid(s) == std::string_view::npos) AppendEscaped(out, s);
    else AppendEscaped(out, Utf8::Repaired(s));
    out += '"';
}

// A line break, indented by the objects open (arrays stay on one line).
void JsonWriter::NewLine() {
    out_ += '\n';
    for (const Level& level : open_)
        if (level.object) out_ += "  ";
}

void JsonWriter::BeforeValue() {
    // Key has already written the comma and the colon; the flag is cleared so that it covers this
    // one value.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Level& level = open_.back();
    if (!level.empty) out_ += layout_ == Layout::Indented ? ", " : ",";
    level.empty = false;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    Level& level = open_.back();
    if (!level.empty) out_ += ',';
    level.empty = false;
    if (layout_ == Layout::Indented) NewLine();
    AppendString(out_, name);
    out_ += layout_ == Layout::Indented ? ": " : ":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    // Before the push, so the comma is judged by the enclosing level and not by the new, empty
    // one.
    BeforeValue();
    out_ += bracket;
    open_.push_back({bracket == '{'});
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    // A copy, since the pop ends the element's life. Popping before NewLine puts the bracket at
    // the parent's depth: with two objects open, the inner } is indented two spaces, not four.
    const Level level = open_.back();
    open_.pop_back();
    if (layout_ == Layout::Indented && level.object && !level.empty) NewLine();
    out_ += bracket;
    return *this;
}

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }
JsonWriter& JsonWriter::EndObject() { return Close('}'); }
JsonWriter& JsonWriter::BeginArray() { return Open('['); }
JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    AppendString(out_, utf8);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool b) {
    BeforeValue();
    out_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

// Kept apart from double so the digits are the shortest for a float: 0.1f gives 0.1, while widened
// first it would give 0.10000000149011612.
JsonWriter& JsonWriter::Number(float v) {
    BeforeValue();
    AppendFloat(out_, v);
    return *this;
}

JsonWriter& JsonWriter::Number(double v) {
    BeforeValue();
    AppendFloat(out_, v);
    return *this;
}

JsonWriter& JsonWriter::Integer(int64_t v) {
    BeforeValue();
    AppendNumber(out_, v);
    return *this;
}

JsonWriter& JsonWriter::Unsigned(uint64_t v) {
    BeforeValue();
    AppendNumber(out_, v);
    return *this;
}

}  // namespace ravel
