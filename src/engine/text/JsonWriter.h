#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ravel {

// Writes JSON text into a string, one piece at a time:
//
//     JsonWriter json;
//     json.BeginObject().Key("name").String("Zoë").Key("kills").Number(12).EndObject();
//     json.str()  // {"name":"Zoë","kills":12}
//
// The caller keeps the nesting right: a Key before each value inside an object,
// none inside an array. What it writes is always valid JSON text:
// - strings escape quotes, backslashes and the control characters (\b \f \n \r
//   \t, the rest as \u00XX); everything else passes through as UTF-8, with
//   ill-formed UTF-8 repaired to U+FFFD as engine/text/Utf8.h says;
// - numbers are integers as they are and floats in the shortest form that reads
//   back as the same float (or double), so the same value always gives the
//   same text; JSON has no NaN or infinities, so those are the strings "NaN",
//   "Infinity" and "-Infinity".
class JsonWriter {
public:
    enum class Layout {
        Compact,   // no white space at all
        Indented,  // each member of an object on a line of its own, two spaces
                   // deeper per level, "key": value; an array on one line,
                   // items separated by ", "; no line break after the last "}"
    };

    explicit JsonWriter(Layout layout = Layout::Compact) : layout_(layout) {}

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of the open object.
    JsonWriter& Key(std::string_view name);

    JsonWriter& String(std::string_view utf8);
    JsonWriter& Bool(bool b);
    JsonWriter& Null();
    JsonWriter& Number(float v);
    JsonWriter& Number(double v);
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) JsonWriter& Number(T v) {
        if constexpr (std::is_signed_v<T>) return Integer(static_cast<int64_t>(v));
        else return Unsigned(static_cast<uint64_t>(v));
    }

    // The text so far.
    const std::string& str() const { return out_; }
    // The text, moved out: the writer is done.
    std::string Take() { return std::move(out_); }

    // Appends s as a JSON string literal, escaped and repaired as above.
    static void AppendString(std::string& out, std::string_view s);

private:
    JsonWriter& Integer(int64_t v);
    JsonWriter& Unsigned(uint64_t v);
    // What goes before a value: the separator from the previous item of an array.
    void BeforeValue();
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    void NewLine();

    struct Level {
        bool object;
        bool empty = true;
    };
    Layout layout_;
    std::string out_;
    std::vector<Level> open_;
    bool afterKey_ = false;
};

}  // namespace ravel
