#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// One value of JSON text, as JsonReader::Parse reads it. Objects keep their
// members by name (a repeated name keeps the last); numbers are doubles.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue, std::less<>> members;

    // The member of an object by name; null when this is no object or has no such member.
    const JsonValue* Find(std::string_view name) const;
    // A member's value when it is there with the right type, else the fallback.
    std::string StringOr(std::string_view name, std::string fallback = {}) const;
    double NumberOr(std::string_view name, double fallback = 0) const;
    // NumberOr as an int: the fraction dropped, a number past int's range held at its end.
    int IntOr(std::string_view name, int fallback = 0) const;
    bool BoolOr(std::string_view name, bool fallback = false) const;
};

// Reads the JSON text JsonWriter writes (and any other well-formed JSON): one
// value, white space around it allowed. \uXXXX escapes (surrogate pairs too)
// come back as UTF-8, and ill-formed UTF-8 in a string is repaired as the
// writer repairs it (engine/text/Utf8.h), so every string read is well formed.
class JsonReader {
public:
    // The value; none, with what is wrong and where in *error, for text that is not JSON.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace ravel
