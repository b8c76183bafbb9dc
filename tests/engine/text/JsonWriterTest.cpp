/*
 * Checks the exact text the JSON writer produces for strings, numbers and the two layouts. Strings
 * and numbers are written as bare values, with no object around them, and compared whole. The
 * layouts are compared by running one function, WriteSample, on a compact and on an indented
 * writer, so the difference lies in the layout alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/text/JsonWriter.h"

namespace ravel {
namespace {

TEST(JsonWriter, EscapesStrings) {
    // The text with a NUL byte is given its length, 3, since a C string would end at the NUL. In
    // the ill-formed case FF is one error and the cut-short E2 82 another, which gives two
    // replacement characters, not three.
    const struct {
        const char* name;
        std::string text, literal;
    } cases[] = {
        {"plain", "hello", R"("hello")"},
        {"quote and backslash", R"(say "a\b")", R"("say \"a\\b\"")"},
        {"named controls", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"other controls", std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
        {"DEL and slash pass", "\x7f/", "\"\x7f/\""},
        {"non-ASCII passes", "Zoë 美咲 🌟", "\"Zoë 美咲 🌟\""},
        {"ill-formed UTF-8 repaired", "a\xFF\xE2\x82", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonWriter json;
        json.String(c.text);
        EXPECT_EQ(json.str(), c.literal);
    }
}

TEST(JsonWriter, WritesNumbersTheSameWayEveryTime) {
    // Each case calls Number itself so that the argument type picks the overload: 0.1f written as
    // a double would be 0.10000000149011612. NaN and the infinities have no JSON number form and
    // come out as quoted strings.
    const struct {
        const char* name;
        std::function<void(JsonWriter&)> write;
        const char* text;
    } cases[] = {
        {"int64 lowest", [](JsonWriter& j) { j.Number(std::numeric_limits<int64_t>::min()); }, "-9223372036854775808"},
        {"uint64 highest", [](JsonWriter& j) { j.Number(std::numeric_limits<uint64_t>::max()); },
         "18446744073709551615"},
        {"int32", [](JsonWriter& j) { j.Number(int32_t{-7}); }, "-7"},
        {"float tenth", [](JsonWriter& j) { j.Number(0.1f); }, "0.1"},
        {"double tenth", [](JsonWriter& j) { j.Number(0.1); }, "0.1"},
        {"float as a double would be longer", [](JsonWriter& j) { j.Number(1.1f); }, "1.1"},
        {"negative zero", [](JsonWriter& j) { j.Number(-0.0f); }, "-0"},
        {"whole double", [](JsonWriter& j) { j.Number(4.0); }, "4"},
        // The shorter of the two forms: "1e+05" has 5 characters, "100000" 6.
        {"exponent", [](JsonWriter& j) { j.Number(100000.0f); }, "1e+05"},
        {"huge double", [](JsonWriter& j) { j.Number(1e300); }, "1e+300"},
        // 2^-12: eight digits suffice and ...62 and ...63 are equally near: the even one.
        {"tie", [](JsonWriter& j) { j.Number(0.000244140625f); }, "0.00024414062"},
        {"NaN", [](JsonWriter& j) { j.Number(std::nan("")); }, R"("NaN")"},
        {"infinity", [](JsonWriter& j) { j.Number(INFINITY); }, R"("Infinity")"},
        {"minus infinity", [](JsonWriter& j) { j.Number(-HUGE_VAL); }, R"("-Infinity")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonWriter json;
        c.write(json);
        EXPECT_EQ(json.str(), c.text);
    }
}

// The same document in both layouts: nesting, empty containers, every kind of value.
void WriteSample(JsonWriter& json) {
    json.BeginObject();
    json.Key("a").Number(1);
    json.Key("list").BeginArray().Number(1).String("x").Null().BeginArray().EndArray().EndArray();
    json.Key("none").BeginObject().EndObject();
    json.Key("inner").BeginObject().Key("ok").Bool(true).Key("no").Bool(false).EndObject();
    json.Key("items").BeginArray().BeginObject().Key("k").Number(2).EndObject().EndArray();
    json.EndObject();
}

TEST(JsonWriter, LaysOutCompactOrIndented) {
    JsonWriter compact;
    WriteSample(compact);
    EXPECT_EQ(compact.str(), R"({"a":1,"list":[1,"x",null,[]],"none":{},"inner":{"ok":true,"no":false},)"
                             R"("items":[{"k":2}]})");

    JsonWriter indented(JsonWriter::Layout::Indented);
    WriteSample(indented);
    // Objects put each member on its own line, two spaces deeper per level. Arrays stay on the
    // line and add no depth: k, in an object within an array, has four spaces, one level more than
    // items. Empty containers stay closed up.
    EXPECT_EQ(indented.str(),
              "{\n"
              "  \"a\": 1,\n"
              "  \"list\": [1, \"x\", null, []],\n"
              "  \"none\": {},\n"
              "  \"inner\": {\n"
              "    \"ok\": true,\n"
              "    \"no\": false\n"
              "  },\n"
              "  \"items\": [{\n"
              "    \"k\": 2\n"
              "  }]\n"
              "}");
}

}  // namespace
}  // namespace ravel
