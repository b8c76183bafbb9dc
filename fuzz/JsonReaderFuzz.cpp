// The JSON reader on arbitrary bytes: it must refuse (saying where) or accept
// without crashing, hanging or reading past its input; what it accepts, written
// again, must read back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/JsonReader.h"
#include "engine/text/JsonWriter.h"

using ravel::JsonReader;
using ravel::JsonValue;
using ravel::JsonWriter;

namespace {

// Walks the value tree depth first, so the recursion goes as deep as the arrays and objects nest.
// Each Begin call is matched by its End once the children are written.
void Write(JsonWriter& json, const JsonValue& v) {
    switch (v.type) {
        case JsonValue::Type::Null:
            json.Null();
            break;
        case JsonValue::Type::Bool:
            json.Bool(v.boolean);
            break;
        case JsonValue::Type::Number:
            json.Number(v.number);
            break;
        case JsonValue::Type::String:
            json.String(v.text);
            break;
        case JsonValue::Type::Array:
            json.BeginArray();
            for (const JsonValue& item : v.items) Write(json, item);
            json.EndArray();
            break;
        case JsonValue::Type::Object:
            json.BeginObject();
            for (const auto& [name, member] : v.members) {
                // The key goes out just before its value, and the recursive call then writes
                // exactly one value for it.
                json.Key(name);
                Write(json, member);
            }
            json.EndObject();
            break;
    }
}

std::string Text(const JsonValue& v) {
    JsonWriter json;
    Write(json, v);
    return json.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto value = JsonReader::Parse(input, &error);
    if (!value) {
        // A refusal without a byte offset in its message counts as a failure too; the trap kills
        // the process, which the fuzzer records as a crash.
        if (error.find(" at byte ") == std::string::npos) __builtin_trap();
        return 0;
    }
    // The first rewrite, not the input, is the reference: spacing or number spelling in the input
    // may differ from what the writer produces, so only the second rewrite has to match.
    const std::string once = Text(*value);
    const auto again = JsonReader::Parse(once);
    if (!again || Text(*again) != once) __builtin_trap();
    return 0;
}
