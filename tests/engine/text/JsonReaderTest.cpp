/*
 * Checks the JSON reader against the writer and against bad text, then the time format in the same
 * two ways. A document built by JsonWriter is read into a tree of JsonValue, whose StringOr,
 * NumberOr and BoolOr look a member up by name. Refused texts must give an error that names the
 * byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/IsoTime.h"
#include "engine/text/JsonReader.h"
#include "engine/text/JsonWriter.h"

namespace ravel {
namespace {

// What the writer writes, the reader reads back: nesting, escapes, numbers.
TEST(JsonReaderTest, ReadsWhatTheWriterWrites) {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.BeginObject()
        .Key("name")
        .String("Zoë \"the\" \\ \n\x01")
        .Key("kills")
        .Number(-12)
        .Key("speed")
        .Number(0.25)
        .Key("on")
        .Bool(true)
        .Key("none")
        .Null()
        .Key("list")
        .BeginArray()
        .Number(1)
        .BeginObject()
        .Key("a")
        .String("b")
        .EndObject()
        .EndArray()
        .EndObject();
    std::string error;
    const auto v = JsonReader::Parse(json.str(), &error);
    ASSERT_TRUE(v) << error;
    EXPECT_EQ(v->StringOr("name"), "Zoë \"the\" \\ \n\x01");
    EXPECT_EQ(v->NumberOr("kills"), -12);
    EXPECT_EQ(v->NumberOr("speed"), 0.25);
    EXPECT_TRUE(v->BoolOr("on"));
    EXPECT_EQ(v->Find("none")->type, JsonValue::Type::Null);
    const JsonValue* list = v->Find("list");
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[1].StringOr("a"), "b");
    // A member of the wrong type gives the fallback.
    EXPECT_EQ(v->StringOr("kills", "?"), "?");
    EXPECT_EQ(JsonReader::Parse(R"("\u00e9\ud83d\ude00")")->text, "é\xF0\x9F\x98\x80");
    // Ill-formed UTF-8 comes back repaired, as the writer would write it, so a
    // name read twice in two spellings is still one member.
    EXPECT_EQ(JsonReader::Parse("\"a\xFF"
                                "b\"")
                  ->text,
              "a\xEF\xBF\xBD"
              "b");
    // The byte FF in the first key becomes EF BF BD, which makes it equal to the second key.
    EXPECT_EQ(JsonReader::Parse("{\"a\xFF\":1,\"a\xEF\xBF\xBD\":2}")->members.size(), 1u);
}

TEST(JsonReaderTest, RefusesTextThatIsNotJson) {
    for (const char* text : {"", "{", R"({"a" 1})", R"({"a":1,})", "[1 2]", "tru", "01x", "-", "1.", "\"abc",
                             "\"a\nb\"", R"("\x")", R"("\ud800")", "{} {}", R"({1:2})"}) {
        std::string error;
        EXPECT_FALSE(JsonReader::Parse(text, &error)) << text;
        EXPECT_NE(error.find(" at byte "), std::string::npos) << text;
    }
    // The brackets balance, so the depth of 100 is the sole reason to refuse this text.
    EXPECT_FALSE(JsonReader::Parse(std::string(100, '[') + std::string(100, ']')));  // too deep
}

TEST(JsonReaderTest, IsoTimeReadsBackOnlyWhatItWrites) {
    using namespace std::chrono;
    const system_clock::time_point t{milliseconds(20811LL * 86400000 + (13 * 60 + 45) * 60000 + 123)};
    EXPECT_EQ(IsoTime::Parse(IsoTime::Format(t)), t);
    // Each text is one step away from the format: no Z, a 30 February, hour 24, a space for the T,
    // and a character after the Z.
    for (const char* text : {"2026-12-24T13:45:00.123", "2026-02-30T13:45:00.123Z", "2026-12-24T24:00:00.000Z",
                             "2026-12-24 13:45:00.123Z", "2026-12-24T13:45:00.123Zx"})
        EXPECT_FALSE(IsoTime::Parse(text)) << text;
}

}  // namespace
}  // namespace ravel
