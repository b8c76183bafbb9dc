// The JSON reader on arbitrary bytes: it must refuse (saying where) or accept
// without crashing, hanging or reading past its input; what it accepts, written
// again, must read back to the same text. The receipts reader over it, and the
// ads settings' own reader, take the same bytes: the settings they accept are
// in range, and a refusal is one short line of well-formed text placed inside
// the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AdSettings.h"
#include "engine/sdk/ReceiptFile.h"
#include "engine/text/JsonReader.h"
#include "engine/text/JsonWriter.h"
#include "engine/text/Utf8.h"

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

void CheckAdSettings(std::string_view input) {
    std::string error;
    if (const auto s = ravel::AdSettings::Parse(input, &error)) {
        if (!(s->fill >= 0 && s->fill <= 1 && s->fail >= 0 && s->fail <= 1 && s->seconds >= 0 &&
              s->seconds <= ravel::AdSettings::kMaxSeconds))
            __builtin_trap();
        return;
    }
    const size_t at = error.rfind(" at byte ");
    if (at == std::string::npos || std::stoull(error.substr(at + 9)) > input.size()) __builtin_trap();
    if (error.size() > 200 || ravel::Utf8::FirstInvalid(error) != std::string::npos) __builtin_trap();
    for (const char c : error)
        if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
}

void CheckReceipts(std::string_view input) {
    std::vector<ravel::Receipt> receipts;
    std::string why;
    if (ravel::ReceiptFile::Parse(input, receipts, &why)) {
        for (const ravel::Receipt& r : receipts)
            if (r.product.empty()) __builtin_trap();
    } else if (why.empty() || !receipts.empty()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckAdSettings(input);
    CheckReceipts(input);
    std::string error;
    const auto value = JsonReader::Parse(input, &error);
    if (!value) {
        if (error.find(" at byte ") == std::string::npos) __builtin_trap();
        return 0;
    }
    const std::string once = Text(*value);
    const auto again = JsonReader::Parse(once);
    if (!again || Text(*again) != once) __builtin_trap();
    return 0;
}
